#include "zbkprinc.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Apropos.h"
#include "CreeEquipe.h"
#include "Ressources.h"
#include "entry/saisieJ.h"
#include "formats/Chargeur.h"
#include "platform/Disposition.h"
#include "platform/Documents.h"
#include "platform/Garde.h"
#include "platform/NomSysteme.h"
#include "platform/Plateforme.h"
#include "platform/Texte.h"
#include "views/CRLect.h"
#include "views/VisuaJ.h"
#include "views/visua.h"

namespace zbk {

namespace {

const QString DossierParDefaut = QStringLiteral("C:\\Mes Documents\\Quillon!\\Fichiers equipes");
const QString FichierAide = QStringLiteral("zbkutil.hlp");

struct Bouton {
  const char* nom;
  const char* image;
  const char* conseil;
  QPoint place;
  void (Tfenzbk::*action)();
};

// The tool bar: open files; entry; arrangement; about and quit.
const Bouton Boutons[] = {
    {"equipebtn", "equipebtn", "Ouvrir Equipe", {7, 3}, &Tfenzbk::OuvrirEquipeIni1Click},
    {"crbtn", "crbtn", "Ouvrir CR", {32, 3}, &Tfenzbk::OuvrirCR1Click},
    {"eqmatchbtn", "eqmatchbtn", "Ouvrir Eq. Match", {57, 3}, &Tfenzbk::OuvrirEquipeMatch1Click},
    {"saisieMbtn", "saisieMbtn", "Saisie Match", {153, 3}, &Tfenzbk::SaisieEquipeMatch1Click},
    {"vertbtn", "vertbtn", "Mosaïque Verticale", {248, 2}, &Tfenzbk::Verticale1Click},
    {"horizbtn", "horizbtn", "Mosaïque Horizontale", {274, 2}, &Tfenzbk::Horizontale1Click},
    {"cascadebtn", "cascadebtn", "Cascade", {300, 2}, &Tfenzbk::Cascade1Click},
    {"aproposbtn", "aproposbtn", "A Propos", {377, 3}, &Tfenzbk::aproposbtnClick},
    {"ExitBtn", "ExitBtn", "Quitter", {442, 2}, &Tfenzbk::Quitter1Click},
};

QString filtreDuGenre(const QString& genre) {
  if (genre == QLatin1String("zbi"))
    return QStringLiteral("Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi");
  if (genre == QLatin1String("ord"))
    return QStringLiteral("Fichier Equipe (*.zbk, *.ord)|*.zbk;*.ord|");
  return QStringLiteral("Compte Rendu ZBK (*.cr)|*.cr");
}

// Names reach the file system as the bytes they came from.
std::string versSysteme(const QString& chemin) {
  return nomVersSysteme(chemin).toStdString();
}

QString legende(const char* debut, const QString& nom) {
  return court255(QString::fromUtf8(debut) + nom + QLatin1Char(']'));
}

// A closed entry waits for its deletion; it no longer counts.
bool saisieOuverte(const QMdiArea& zone) {
  const auto entrees = zone.findChildren<TSaisieMatch*>();
  return std::any_of(entrees.begin(), entrees.end(),
                     [](const TSaisieMatch* s) { return !s->isHidden(); });
}

}  // namespace

QString court255(const QString& texte) {
  return texte.left(255);
}

Tfenzbk::Tfenzbk(QStringList arguments, QWidget* parent)
    : QMainWindow(parent), arguments_(std::move(arguments)) {
  setObjectName(QStringLiteral("fenzbk"));
  setWindowTitle(QStringLiteral("ZBK Util \"zoviv\""));
  setWindowIcon(icone("zoviv"));
  // Wide enough for a team sheet and its entry window side by side.
  const QRect ecran = QGuiApplication::primaryScreen()
                          ? QGuiApplication::primaryScreen()->availableGeometry()
                          : QRect(0, 0, 1024, 768);
  resize(std::min(1160, ecran.width()), std::min(720, ecran.height()));
  createActions();
  createMenus();
  createToolBar();
  createStatusBar();
  LancementAFaire = true;
}

void Tfenzbk::commande(void (Tfenzbk::*action)()) {
  garde(this, [this, action] { (this->*action)(); });
}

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
}

void Tfenzbk::createMenus() {
  const auto action = [this](QMenu* menu, const char* nom, const char* texte,
                             void (Tfenzbk::*handler)()) {
    QAction* a = menu->addAction(QString::fromUtf8(texte));
    a->setObjectName(QLatin1String(nom));
    connect(a, &QAction::triggered, this, [this, handler] { commande(handler); });
    return a;
  };
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
  fichier->setObjectName(QStringLiteral("Fichier1"));
  action(fichier, "OuvrirEquipeIni1", "Ouvrir Equipe &Ini", &Tfenzbk::OuvrirEquipeIni1Click);
  action(fichier, "OuvrirCR1", "Ouvrir C&R", &Tfenzbk::OuvrirCR1Click);
  action(fichier, "OuvrirEquipeMatch1", "Ouvrir Equipe &Match", &Tfenzbk::OuvrirEquipeMatch1Click);
  fichier->addSeparator()->setObjectName(QStringLiteral("N1"));
  action(fichier, "SaisieEquipeMatch1", "&Saisie Equipe Match", &Tfenzbk::SaisieEquipeMatch1Click);
  fichier->addSeparator()->setObjectName(QStringLiteral("N2"));
  action(fichier, "Quitter1", "&Quitter", &Tfenzbk::Quitter1Click);

  menuFenetre_ = menuBar()->addMenu(QStringLiteral("&Fenêtre"));
  menuFenetre_->setObjectName(QStringLiteral("Fentre1"));
  action(menuFenetre_, "Cascade1", "&Cascade", &Tfenzbk::Cascade1Click);
  QMenu* mosaique = menuFenetre_->addMenu(QStringLiteral("M&osaïque"));
  mosaique->setObjectName(QStringLiteral("Mosaque1"));
  action(mosaique, "Verticale1", "&Verticale", &Tfenzbk::Verticale1Click);
  action(mosaique, "Horizontale1", "&Horinzontale", &Tfenzbk::Horizontale1Click);
  connect(menuFenetre_, &QMenu::aboutToShow, this, &Tfenzbk::majMenuFenetre);

  QMenu* aide = menuBar()->addMenu(QStringLiteral("&Aide"));
  aide->setObjectName(QStringLiteral("Aide"));
  action(aide, "APropos1", "A &Propos...", &Tfenzbk::APropos1Click);
  action(aide, "Aide1", "Aide...", &Tfenzbk::Aide1Click);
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
    auto* bouton = new QToolButton(panel);
    bouton->setObjectName(QLatin1String(b.nom));
    bouton->setAutoRaise(true);
    const bool porte = b.action == &Tfenzbk::Quitter1Click;
    bouton->setIcon(icone(b.image));
    bouton->setIconSize(porte ? QSize(20, 20) : QSize(16, 16));
    bouton->setGeometry(QRect(b.place, QSize(25, 25)));
    bouton->setToolTip(QString::fromUtf8(b.conseil));
    bouton->setStatusTip(QString::fromUtf8(b.conseil));
    const auto action = b.action;
    connect(bouton, &QToolButton::clicked, this, [this, action] { commande(action); });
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
}

void Tfenzbk::lancement() {
  if (!LancementAFaire) return;
  LancementAFaire = false;
  garde(this, [this] { demarrer(); });
  // After the named document: its entry has taken its own draft already.
  garde(this, [this] { reprendreBrouillons(); });
}

void Tfenzbk::demarrer() {
  QString nom;
  for (const QString& argument : arguments_) nom = court255(nom + QLatin1Char(' ') + argument);
  if (nom.isEmpty()) return;
  Document doc;
  doc.chemin = nom.mid(1);
  std::string genre;
  ChargeDocument(versSysteme(doc.chemin), doc.equipeIni, doc.equipeMatch, genre);
  doc.nom = QString::fromStdString(NomAffiche(doc.chemin.toStdString()));
  if (genre == "zbi") {
    SaisieDemandee = plateforme().montrerModal(creationequipe()) == mrOui;
    VoirEqIni(std::move(doc));
    Verticale1Click();
  } else if (genre == "ord") {
    VoirEqMatch(std::move(doc));
  } else {
    VoirCR(std::move(doc));
  }
}

Document Tfenzbk::OpenItemClick(const QString& genre) {
  LancementAFaire = false;
  DemanderFichier = true;
  if (dossierInitial_.isEmpty()) dossierInitial_ = DossierParDefaut;
  Document doc;
  // The path stays whole: cut, a file in a deep folder would be read as
  // another name. Captions are cut.
  doc.chemin = plateforme().demanderOuverture(this, filtreDuGenre(genre), dossierInitial_);
  std::string genreLu;
  if (!doc.chemin.isEmpty())
    ChargeDocument(versSysteme(doc.chemin), doc.equipeIni, doc.equipeMatch, genreLu);
  doc.nom = QString::fromStdString(NomAffiche(doc.chemin.toStdString()));
  return doc;
}

void Tfenzbk::VoirEqIni(Document doc) {
  if (DemanderFichier) doc = OpenItemClick(QStringLiteral("zbi"));
  if (doc.nom.isEmpty()) return;
  auto* feuille = new TVisualisation;
  ajouterDocument(*zone_, feuille, true);
  feuille->setWindowTitle(legende("Visualisation [", doc.nom));
  feuille->Affiche(doc.equipeIni);
  QPointer<TSaisieMatch> saisie;
  if (SaisieDemandee) {
    saisie = new TSaisieMatch(doc.equipeIni, doc.chemin, feuille);
    ajouterDocument(*zone_, saisie, false);
    saisie->setWindowTitle(legende("Saisie Equipe [", doc.nom));
    suivreBrouillon(*saisie, doc.chemin);
  }
  // A sheet hands its footballers to its own entry only, while it is open.
  connect(feuille, &TVisualisation::joueurChoisi, this, [this, saisie](const TJoueur& joueur) {
    if (saisie)
      saisie->Stockage(joueur);
    else if (saisieOuverte(*zone_))
      statusBar()->showMessage(
          QStringLiteral("Cette feuille n'est pas celle de la saisie en cours"));
  });
}

// A draft's team file, opened as "Saisie Equipe Match" opens one.
void Tfenzbk::ouvrirSaisieBrouillon(const QString& cheminEquipe) {
  Document doc;
  doc.chemin = cheminEquipe;
  LitEquipeIni(versSysteme(cheminEquipe), doc.equipeIni);
  doc.nom = QString::fromStdString(NomAffiche(cheminEquipe.toStdString()));
  const bool demander = std::exchange(DemanderFichier, false);
  const bool saisie = std::exchange(SaisieDemandee, true);
  VoirEqIni(std::move(doc));
  DemanderFichier = demander;
  SaisieDemandee = saisie;
  Verticale1Click();
}

void Tfenzbk::VoirEqMatch(Document doc) {
  if (DemanderFichier) doc = OpenItemClick(QStringLiteral("ord"));
  if (doc.nom.isEmpty()) return;
  auto* feuille = new TVisuaJournee;
  ajouterDocument(*zone_, feuille, true);
  feuille->setWindowTitle(legende("Eq. Match [", doc.nom));
  feuille->setChemin(doc.chemin);
  feuille->Affiche(doc.equipeMatch);
}

void Tfenzbk::VoirCR(Document doc) {
  if (DemanderFichier) doc = OpenItemClick(QStringLiteral("cr"));
  if (doc.nom.isEmpty()) return;
  auto* cr = new TCR;
  ajouterDocument(*zone_, cr, false);
  cr->setWindowTitle(legende("Equipe [", doc.nom));
  cr->Charge(doc.chemin);
}

void Tfenzbk::OuvrirEquipeIni1Click() {
  DemanderFichier = true;
  SaisieDemandee = false;
  VoirEqIni({});
}

void Tfenzbk::OuvrirCR1Click() {
  DemanderFichier = true;
  VoirCR({});
}

void Tfenzbk::OuvrirEquipeMatch1Click() {
  DemanderFichier = true;
  VoirEqMatch({});
}

void Tfenzbk::SaisieEquipeMatch1Click() {
  DemanderFichier = true;
  SaisieDemandee = true;
  VoirEqIni({});
  // Also after a cancelled dialog: the windows already open get tiled.
  Verticale1Click();
}

void Tfenzbk::Quitter1Click() {
  close();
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
  if (!plateforme().aide(FichierAide, 1))
    plateforme().message(this, QStringLiteral("Fichier d'aide inexistant"));
}

void Tfenzbk::aproposbtnClick() {
  Aide1Click();
  APropos1Click();
}

}  // namespace zbk
