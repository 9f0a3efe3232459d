#include "zbkprinc.h"

#include <QAction>
#include <QActionEvent>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "Apropos.h"
#include "CreeEquipe.h"
#include "ModifOrdres.h"
#include "Ressources.h"
#include "entry/saisieJ.h"
#include "platform/Courriel.h"
#include "platform/Disposition.h"
#include "platform/Garde.h"
#include "platform/Langue.h"
#include "platform/Plateforme.h"
#include "views/Prechauffage.h"

namespace zbk {

namespace {

const QString FichierAide = QStringLiteral("zbkutil.hlp");
const QString FichierAideAnglais = QStringLiteral("zbkutil-en.hlp");

// One command of the frame: one action, whatever reaches it.
struct Commande {
  const char* nom;    // the menu item's objectName
  const char* texte;  // its caption
  void (Tfenzbk::*action)();
  QKeyCombination raccourci;
};

const Commande Commandes[] = {
    {"OuvrirEquipeIni1", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Ouvrir Equipe &Ini"),
     &Tfenzbk::OuvrirEquipeIni1Click, Qt::CTRL | Qt::Key_O},
    {"OuvrirCR1", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Ouvrir C&R"), &Tfenzbk::OuvrirCR1Click, {}},
    {"OuvrirEquipeMatch1",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Ouvrir Equipe &Match"),
     &Tfenzbk::OuvrirEquipeMatch1Click,
     {}},
    {"SaisieEquipeMatch1", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "&Saisie Equipe Match"),
     &Tfenzbk::SaisieEquipeMatch1Click, Qt::CTRL | Qt::Key_N},
    {"SaisieDepuisOrdres1",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Saisie depuis des Ordres…"),
     &Tfenzbk::SaisieDepuisOrdres1Click,
     {}},
    {"ModifierOrdres1",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Modifier des Ordres…"),
     &Tfenzbk::ModifierOrdres1Click,
     {}},
    {"EnvoyerOrdres1",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Envoyer des Ordres par E-mail…"),
     &Tfenzbk::EnvoyerOrdres1Click,
     {}},
    {"Imprimer1", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Imprimer…"), &Tfenzbk::Imprimer1Click,
     Qt::CTRL | Qt::Key_P},
    {"ExporterPDF1",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Exporter en PDF…"),
     &Tfenzbk::ExporterPDF1Click,
     {}},
    {"ExporterCSV1",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Exporter en CSV…"),
     &Tfenzbk::ExporterCSV1Click,
     {}},
    {"Quitter1", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "&Quitter"), &Tfenzbk::Quitter1Click,
     Qt::CTRL | Qt::Key_Q},
    {"Cascade1", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "&Cascade"), &Tfenzbk::Cascade1Click, {}},
    {"Verticale1", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "&Verticale"), &Tfenzbk::Verticale1Click, {}},
    {"Horizontale1",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "&Horinzontale"),
     &Tfenzbk::Horizontale1Click,
     {}},
    {"APropos1", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "A &Propos..."), &Tfenzbk::APropos1Click, {}},
    {"Aide1", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Aide..."), &Tfenzbk::Aide1Click,
     QKeyCombination(Qt::Key_F1)},
    // Reached by the tool bar or the keyboard only.
    {"AideEtAPropos1",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "A Propos"),
     &Tfenzbk::aproposbtnClick,
     {}},
    {"FermerDocument1", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Fermer"), &Tfenzbk::fermerDocumentActif,
     Qt::CTRL | Qt::Key_W},
};

struct Bouton {
  const char* nom;
  const char* conseil;
  QPoint place;
  const char* commande;
};

// The tool bar: open files; entry; arrangement; about and quit.
const Bouton Boutons[] = {
    {"equipebtn", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Ouvrir Equipe"), {7, 3}, "OuvrirEquipeIni1"},
    {"crbtn", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Ouvrir CR"), {32, 3}, "OuvrirCR1"},
    {"eqmatchbtn",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Ouvrir Eq. Match"),
     {57, 3},
     "OuvrirEquipeMatch1"},
    {"saisieMbtn",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Saisie Match"),
     {153, 3},
     "SaisieEquipeMatch1"},
    {"vertbtn", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Mosaïque Verticale"), {248, 2}, "Verticale1"},
    {"horizbtn",
     QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Mosaïque Horizontale"),
     {274, 2},
     "Horizontale1"},
    {"cascadebtn", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Cascade"), {300, 2}, "Cascade1"},
    {"aproposbtn", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "A Propos"), {377, 3}, "AideEtAPropos1"},
    {"ExitBtn", QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Quitter"), {442, 2}, "Quitter1"},
};

// A tool button runs its command's action but keeps its own picture and
// hint: the action carries the menu item's caption.
class BoutonBarre : public QToolButton {
 public:
  BoutonBarre(QWidget* parent, const QIcon& image, const QString& conseil)
      : QToolButton(parent), image_(image), conseil_(conseil) {}

  void prendre(QAction* action) {
    setDefaultAction(action);
    garder();
  }

 protected:
  void actionEvent(QActionEvent* event) override {
    QToolButton::actionEvent(event);
    garder();
  }

 private:
  void garder() {
    setIcon(image_);
    setToolTip(conseil_);
    setStatusTip(conseil_);
  }

  QIcon image_;
  QString conseil_;
};

}  // namespace

QString court255(const QString& texte) {
  return texte.left(255);
}

Tfenzbk::Tfenzbk(QStringList arguments, QWidget* parent)
    : QMainWindow(parent), arguments_(std::move(arguments)) {
  setObjectName(QStringLiteral("fenzbk"));
  setWindowTitle(tr("ZBK Util \"zoviv\""));
  setWindowIcon(icone("zoviv"));
  // Where the manager left it, else the whole screen: a team sheet and its
  // entry side by side take all of a modest one.
  restaurerPlace(*this);
  setAcceptDrops(true);
  createActions();
  createMenus();
  createToolBar();
  createStatusBar();
  majCommandesPartage();
  LancementAFaire = true;
}

// The document windows go with the frame's base, after this object stops being
// a frame: the area's activations must not reach it any more.
Tfenzbk::~Tfenzbk() {
  disconnect(zone_, nullptr, this, nullptr);
}

void Tfenzbk::commande(void (Tfenzbk::*action)()) {
  garde(this, [this, action] { (this->*action)(); });
}

QAction* Tfenzbk::commandeNommee(const QString& nom) const {
  return findChild<QAction*>(nom, Qt::FindDirectChildrenOnly);
}

// The client area under the tool bar, and one action per command, owned by
// the frame so that their shortcuts work whatever has the focus.
void Tfenzbk::createActions() {
  auto* centre = new QWidget(this);
  auto* pile = new QVBoxLayout(centre);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(0);
  auto* panel = new QWidget(centre);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFixedHeight(30);
  pile->addWidget(panel);
  zone_ = new QMdiArea(centre);
  zone_->setObjectName(QStringLiteral("ClientArea"));
  pile->addWidget(zone_);
  setCentralWidget(centre);
  connect(zone_, &QMdiArea::subWindowActivated, this, &Tfenzbk::majCommandesPartage);

  for (const Commande& c : Commandes) {
    auto* a = new QAction(tr(c.texte), this);
    a->setObjectName(QLatin1String(c.nom));
    if (c.raccourci.key() != Qt::Key_unknown) a->setShortcut(QKeySequence(c.raccourci));
    const auto action = c.action;
    connect(a, &QAction::triggered, this, [this, action] { commande(action); });
    addAction(a);
  }
}

void Tfenzbk::createMenus() {
  const auto ajouter = [this](QMenu* menu, const char* nom) {
    menu->addAction(commandeNommee(QLatin1String(nom)));
  };
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* fichier = menuBar()->addMenu(tr("&Fichier"));
  fichier->setObjectName(QStringLiteral("Fichier1"));
  for (const char* nom : {"OuvrirEquipeIni1", "OuvrirCR1", "OuvrirEquipeMatch1"})
    ajouter(fichier, nom);
  creerMenuRecents(*fichier);
  fichier->addSeparator()->setObjectName(QStringLiteral("N1"));
  for (const char* nom :
       {"SaisieEquipeMatch1", "SaisieDepuisOrdres1", "ModifierOrdres1", "EnvoyerOrdres1"})
    ajouter(fichier, nom);
  fichier->addSeparator()->setObjectName(QStringLiteral("N3"));
  for (const char* nom : {"Imprimer1", "ExporterPDF1", "ExporterCSV1"}) ajouter(fichier, nom);
  fichier->addSeparator()->setObjectName(QStringLiteral("N2"));
  ajouter(fichier, "Quitter1");

  menuFenetre_ = menuBar()->addMenu(tr("&Fenêtre"));
  menuFenetre_->setObjectName(QStringLiteral("Fentre1"));
  ajouter(menuFenetre_, "Cascade1");
  QMenu* mosaique = menuFenetre_->addMenu(tr("M&osaïque"));
  mosaique->setObjectName(QStringLiteral("Mosaque1"));
  ajouter(mosaique, "Verticale1");
  ajouter(mosaique, "Horizontale1");
  connect(menuFenetre_, &QMenu::aboutToShow, this, &Tfenzbk::majMenuFenetre);

  QMenu* aide = menuBar()->addMenu(tr("&Aide"));
  aide->setObjectName(QStringLiteral("Aide"));
  ajouter(aide, "APropos1");
  ajouter(aide, "Aide1");
}

// Rebuilt each time it opens: after the arrangements, one entry a window.
void Tfenzbk::majMenuFenetre() {
  qDeleteAll(entreesFenetre_);
  entreesFenetre_.clear();
  const auto fenetres = zone_->subWindowList(QMdiArea::CreationOrder);
  if (!fenetres.isEmpty()) entreesFenetre_ << menuFenetre_->addSeparator();
  int numero = 0;
  for (QMdiSubWindow* f : fenetres) {
    ++numero;
    const QString texte = numero < 10 ? QStringLiteral("&%1 %2").arg(numero).arg(f->windowTitle())
                                      : QStringLiteral("%1 %2").arg(numero).arg(f->windowTitle());
    QAction* a = menuFenetre_->addAction(texte);
    a->setCheckable(true);
    a->setChecked(f == zone_->activeSubWindow());
    connect(a, &QAction::triggered, f, [this, f] { zone_->setActiveSubWindow(f); });
    entreesFenetre_ << a;
  }
}

void Tfenzbk::createToolBar() {
  auto* panel = findChild<QWidget*>(QStringLiteral("Panel1"));
  for (const Bouton& b : Boutons) {
    const QString nom = QLatin1String(b.nom);
    auto* bouton = new BoutonBarre(panel, icone(b.nom), tr(b.conseil));
    bouton->setObjectName(nom);
    bouton->setAutoRaise(true);
    const bool porte = nom == QLatin1String("ExitBtn");
    bouton->setIconSize(porte ? QSize(20, 20) : QSize(16, 16));
    bouton->setGeometry(QRect(b.place, QSize(25, 25)));
    bouton->prendre(commandeNommee(QLatin1String(b.commande)));
  }
}

void Tfenzbk::createStatusBar() {
  statusBar()->setObjectName(QStringLiteral("StatusBar"));
  statusBar()->setSizeGripEnabled(true);
}

void Tfenzbk::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  // Not from inside the paint: the start-up may open modal windows.
  if (LancementAFaire) QMetaObject::invokeMethod(this, &Tfenzbk::lancement, Qt::QueuedConnection);
  // Once the frame is on screen, the first sheet's fonts found in advance.
  if (!PolicesPreparees) {
    PolicesPreparees = true;
    // Not when a document came first: it found them itself, and its paint waits.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (zone_->subWindowList().isEmpty()) vues::prechaufferPolices();
        },
        Qt::QueuedConnection);
  }
}

void Tfenzbk::closeEvent(QCloseEvent* event) {
  for (QMdiSubWindow* f : zone_->subWindowList(QMdiArea::CreationOrder)) {
    auto* saisie = qobject_cast<TSaisieMatch*>(f->widget());
    if (saisie && saisie->aDuTravail() && !f->close()) {
      event->ignore();
      return;
    }
  }
  garderPlace(*this);
  QMainWindow::closeEvent(event);
}

void Tfenzbk::lancement() {
  if (!LancementAFaire) return;
  LancementAFaire = false;
  garde(this, [this] { demarrer(); });
  // After the named document: its entry has taken its own draft already.
  garde(this, [this] { reprendreBrouillons(); });
}

void Tfenzbk::OuvrirEquipeIni1Click() {
  if (auto d = demander(Genre::EquipeIni)) montrer(*d);
}

void Tfenzbk::OuvrirCR1Click() {
  if (auto d = demander(Genre::CompteRendu)) montrer(*d);
}

void Tfenzbk::OuvrirEquipeMatch1Click() {
  if (auto d = demander(Genre::EquipeMatch)) montrer(*d);
}

void Tfenzbk::SaisieEquipeMatch1Click() {
  if (auto d = demander(Genre::EquipeIni)) {
    if (TSaisieMatch* saisie = montrerEquipe(std::get<DocEquipeIni>(*d), true))
      proposerSemainePrecedente(*saisie);
  } else
    // As ever after a cancelled dialog: the windows already open get tiled.
    Verticale1Click();
}

void Tfenzbk::ModifierOrdres1Click() {
  if (auto d = demander(Genre::EquipeMatch))
    surFichier(cheminDe(*d), [&] { modifierOrdres(*this, cheminDe(*d)); });
}

// Sent on purpose: the address line shows the game master's address
// remembered, to check or change before the mail program opens.
void Tfenzbk::EnvoyerOrdres1Click() {
  if (auto d = demander(Genre::EquipeMatch))
    surFichier(cheminDe(*d), [&] { envoyerOrdres(this, cheminDe(*d), true); });
}

void Tfenzbk::Quitter1Click() {
  close();
}

// Through the document's own closing: an entry with work asks first.
void Tfenzbk::fermerDocumentActif() {
  if (QMdiSubWindow* f = zone_->activeSubWindow()) f->close();
}

void Tfenzbk::Cascade1Click() {
  cascade(*zone_);
}

void Tfenzbk::Verticale1Click() {
  mosaiqueVerticale(*zone_);
}

void Tfenzbk::Horizontale1Click() {
  mosaiqueHorizontale(*zone_);
}

void Tfenzbk::APropos1Click() {
  plateforme().montrerModal(AboutBox());
}

TAboutBox& Tfenzbk::AboutBox() {
  if (!aboutBox_) aboutBox_ = new TAboutBox(this);
  return *aboutBox_;
}

Tcreationequipe& Tfenzbk::creationequipe() {
  if (!creationequipe_) creationequipe_ = new Tcreationequipe(this);
  return *creationequipe_;
}

void Tfenzbk::Aide1Click() {
  if (!plateforme().aide(langueCourante() == Langue::Anglais ? FichierAideAnglais : FichierAide, 1))
    plateforme().message(this, tr("Fichier d'aide inexistant"));
}

void Tfenzbk::aproposbtnClick() {
  Aide1Click();
  APropos1Click();
}

}  // namespace zbk
