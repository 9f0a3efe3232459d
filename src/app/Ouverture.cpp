// The frame's documents: asked for, read, refused when of another kind,
// shown in their windows.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "CreeEquipe.h"
#include "ModifOrdres.h"
#include "SuiteOrdres.h"
#include "entry/ModeleSaisieQt.h"
#include "entry/saisieJ.h"
#include "formats/Erreurs.h"
#include "platform/Courriel.h"
#include "platform/Disposition.h"
#include "platform/Documents.h"
#include "platform/Dossiers.h"
#include "platform/FichiersRecents.h"
#include "platform/Garde.h"
#include "platform/Messages.h"
#include "platform/NomSysteme.h"
#include "platform/Plateforme.h"
#include "views/CRLect.h"
#include "views/TextesCsv.h"
#include "views/VisuaJ.h"
#include "views/visua.h"
#include "zbkprinc.h"

namespace zbk {

namespace {

const QString DossierParDefaut = QStringLiteral("C:\\Mes Documents\\Quillon!\\Fichiers equipes");

QString filtreDuGenre(Genre genre) {
  switch (genre) {
    case Genre::EquipeIni: return Tfenzbk::tr("Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi");
    case Genre::EquipeMatch: return Tfenzbk::tr("Fichier Equipe (*.zbk, *.ord)|*.zbk;*.ord|");
    case Genre::CompteRendu:
    case Genre::Aucun: break;
  }
  return Tfenzbk::tr("Compte Rendu ZBK (*.cr)|*.cr");
}

QString ceQuIlFaut(Genre genre) {
  switch (genre) {
    case Genre::EquipeIni: return Tfenzbk::tr("un fichier d'équipe initiale (.zbki, .zbi)");
    case Genre::EquipeMatch: return Tfenzbk::tr("un fichier d'ordres (.ord, .zbk)");
    case Genre::CompteRendu:
    case Genre::Aucun: break;
  }
  return Tfenzbk::tr("un compte rendu (.cr)");
}

QString legende(const char* debut, const QString& nom) {
  return court255(Tfenzbk::tr(debut) + nom + QLatin1Char(']'));
}

// Ctrl+W is the frame's, for whatever document is active: a window's own
// menu keeps its other ways of closing.
void ajouter(QMdiArea& zone, QWidget* contenu, bool maximise) {
  QMdiSubWindow* fenetre = ajouterDocument(zone, contenu, maximise);
  if (!fenetre->systemMenu()) return;
  const QKeySequence cadre(Qt::CTRL | Qt::Key_W);
  for (QAction* a : fenetre->systemMenu()->actions()) {
    QList<QKeySequence> raccourcis = a->shortcuts();
    if (raccourcis.removeAll(cadre) > 0) a->setShortcuts(raccourcis);
  }
}

// The local file a dropped address names, with the bytes of its name kept;
// empty for anything else.
QString fichierLocal(const QUrl& adresse) {
  if (!adresse.isLocalFile()) return {};
  return nomDepuisSysteme(
      QByteArray::fromPercentEncoding(adresse.path(QUrl::FullyEncoded).toLatin1()));
}

// A closed entry waits for its deletion; it no longer counts.
bool saisieOuverte(const QMdiArea& zone) {
  const auto entrees = zone.findChildren<TSaisieMatch*>();
  return std::any_of(entrees.begin(), entrees.end(),
                     [](const TSaisieMatch* s) { return !s->isHidden(); });
}

// The design's message, and the file's name on a line of its own.
void erreurFichier(QWidget* parent, const ErreurES& e, const QString& chemin) {
  plateforme().erreurExacte(parent, traduireMessage(e.what()) + QStringLiteral(".\n") + chemin);
}

// The file read as `attendu`: refused when the loader gives it another
// kind; a failed read names the file under the message.
std::optional<Document> charger(QWidget* parent, const QString& chemin, Genre attendu) {
  if (genreDuChemin(chemin) != attendu) {
    plateforme().erreurExacte(
        parent,
        Tfenzbk::tr("Ce fichier n'est pas %1 : %2").arg(ceQuIlFaut(attendu), nomAffiche(chemin)));
    return std::nullopt;
  }
  try {
    Document d = lireDocument(chemin, attendu);
    // A report is read by its window: it is noted once shown.
    if (!std::holds_alternative<DocCompteRendu>(d)) noterFichierRecent(chemin);
    // However it came (dialog, command line, hand-over, drop, recent files),
    // the next dialog of its kind starts beside it.
    noterDossier(attendu, chemin);
    return d;
  } catch (const ErreurES& e) {
    erreurFichier(parent, e, chemin);
  }
  return std::nullopt;
}

// All the names of one command line that name nothing, in one box, as the
// message for one: the first ones, each cut to a readable length, then how
// many more.
void signalerManquants(QWidget* parent, const QStringList& manquants) {
  constexpr int Montres = 20;
  constexpr int Longueur = 200;
  QString texte = traduireMessage(ErreurES(es::FichierIntrouvable).what()) + QLatin1Char('.');
  for (const QString& nom : manquants.mid(0, Montres))
    texte += QLatin1Char('\n') +
             (nom.size() > Longueur ? nom.left(Longueur) + QStringLiteral("…") : nom);
  if (manquants.size() > Montres)
    texte += Tfenzbk::tr("\n… et %1 autres").arg(manquants.size() - Montres);
  plateforme().erreurExacte(parent, texte);
}

}  // namespace

void Tfenzbk::surFichier(const QString& chemin, const std::function<void()>& action) {
  try {
    action();
  } catch (const ErreurES& e) {
    erreurFichier(this, e, chemin);
  }
}

std::optional<Document> Tfenzbk::demander(Genre genre, const QString& dossier) {
  // A command given before the first paint: the start-up is abandoned.
  LancementAFaire = false;
  // The path stays whole: cut, a file in a deep folder would be read as
  // another name. Captions are cut.
  const QString chemin = plateforme().demanderOuverture(
      this, filtreDuGenre(genre),
      dossier.isEmpty() ? dossierOuverture(genre, DossierParDefaut) : dossier);
  if (chemin.isEmpty()) return std::nullopt;
  noterDossier(genre, chemin);
  return charger(this, chemin, genre);
}

void Tfenzbk::montrer(const Document& document) {
  if (const auto* d = std::get_if<DocEquipeIni>(&document))
    montrerEquipe(*d, false);
  else if (const auto* m = std::get_if<DocEquipeMatch>(&document))
    montrerEquipeMatch(*m);
  else
    montrerCompteRendu(std::get<DocCompteRendu>(document));
}

TSaisieMatch* Tfenzbk::ouvrirSaisie(const QString& cheminEquipe) {
  const std::optional<Document> d = charger(this, cheminEquipe, Genre::EquipeIni);
  if (!d) return nullptr;
  return montrerEquipe(std::get<DocEquipeIni>(*d), true);
}

// The sheet of that team file that no open entry uses: an entry started for
// that team takes it rather than opening a second copy.
TVisualisation* Tfenzbk::feuilleLibre(const QString& cheminEquipe) const {
  QList<const QWidget*> prises;
  for (const TSaisieMatch* s : zone_->findChildren<TSaisieMatch*>())
    if (!s->isHidden()) prises << s->feuille();
  for (QMdiSubWindow* f : zone_->subWindowList(QMdiArea::CreationOrder)) {
    auto* feuille = qobject_cast<TVisualisation*>(f->widget());
    if (feuille && feuille->chemin() == cheminEquipe && !prises.contains(feuille) && !f->isHidden())
      return feuille;
  }
  return nullptr;
}

// The sheet marks, live, the footballers the entry holds in its slots; its
// marks go when the entry does.
void Tfenzbk::montrerComposition(TSaisieMatch& saisie, TVisualisation& feuille) {
  const QPointer<TVisualisation> f(&feuille);
  const auto marquer = [f, s = &saisie] {
    std::vector<std::string> noms;
    for (const TJoueur& j : alignement(s->etat().equipe)) noms.push_back(j.Nom.texte());
    if (f) f->marquerPlaces(noms);
  };
  // A state taken back (draft, saved orders) only changes the view.
  connect(&saisie.observable(), &ModeleSaisieQt::modifie, &feuille, marquer);
  connect(&saisie.observable(), &ModeleSaisieQt::vueChangee, &feuille, marquer);
  connect(&saisie, &QObject::destroyed, &feuille, [f] {
    if (f) f->marquerPlaces({});
  });
  marquer();
}

// Only the entry's start arranges windows: its sheet and itself, side by
// side; whatever else is open stays as it is, behind them.
void Tfenzbk::placerSaisie(TSaisieMatch& saisie) {
  QList<QMdiSubWindow*> paire;
  for (QWidget* w : {saisie.feuille(), static_cast<QWidget*>(&saisie)})
    if (auto* f = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr) paire << f;
  coteACote(*zone_, paire);
}

TSaisieMatch* Tfenzbk::montrerEquipe(const DocEquipeIni& doc, bool avecSaisie) {
  TVisualisation* feuille = avecSaisie ? feuilleLibre(doc.chemin) : nullptr;
  if (!feuille) {
    feuille = new TVisualisation;
    // Titled before it is added: its frame and the menus take the title once.
    feuille->setWindowTitle(legende(QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Visualisation ["), doc.nom));
    ajouter(*zone_, feuille, true);
    feuille->setChemin(doc.chemin);
    noterCheminDocument(*feuille, doc.chemin);
  }
  // Taken again, it shows the file as the entry reads it.
  noterCsv(*feuille, csvEquipe(doc.equipe, libellesCsv()));
  feuille->Affiche(doc.equipe);
  QPointer<TSaisieMatch> saisie;
  if (avecSaisie) {
    saisie = new TSaisieMatch(doc.equipe, doc.chemin, feuille);
    saisie->setWindowTitle(legende(QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Saisie Equipe ["), doc.nom));
    ajouter(*zone_, saisie, false);
    placerSaisie(*saisie);
    suivreBrouillon(*saisie, doc.chemin);
    brancherSuiteOrdres(*zone_, *saisie);
    connect(saisie, &TSaisieMatch::messageEtat, this,
            [this](const QString& texte) { statusBar()->showMessage(texte); });
    montrerComposition(*saisie, *feuille);
  }
  // A sheet hands its footballers to its own entry only, while it is open.
  disconnect(feuille, &TVisualisation::joueurChoisi, this, nullptr);
  connect(feuille, &TVisualisation::joueurChoisi, this, [this, saisie](const TJoueur& joueur) {
    if (saisie)
      saisie->Stockage(joueur);
    else if (saisieOuverte(*zone_))
      statusBar()->showMessage(tr("Cette feuille n'est pas celle de la saisie en cours"));
  });
  return saisie.data();
}

void Tfenzbk::montrerEquipeMatch(const DocEquipeMatch& doc) {
  auto* feuille = new TVisuaJournee;
  feuille->setWindowTitle(legende(QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Eq. Match ["), doc.nom));
  ajouter(*zone_, feuille, true);
  noterCheminDocument(*feuille, doc.chemin);
  noterCsv(*feuille, csvEquipeMatch(doc.equipe, libellesCsv()));
  feuille->setChemin(doc.chemin);
  feuille->Affiche(doc.equipe);
  connect(feuille, &TVisuaJournee::modifierDemande, this, [this](const QString& chemin) {
    garde(this, [&] { surFichier(chemin, [&] { modifierOrdres(*this, chemin); }); });
  });
  connect(feuille, &TVisuaJournee::envoiDemande, this, [this](const QString& chemin) {
    garde(this, [&] { surFichier(chemin, [&] { envoyerOrdres(this, chemin, true); }); });
  });
}

void Tfenzbk::montrerCompteRendu(const DocCompteRendu& doc) {
  auto* cr = new TCR;
  cr->setWindowTitle(legende(QT_TRANSLATE_NOOP("zbk::Tfenzbk", "Equipe ["), doc.nom));
  ajouter(*zone_, cr, false);
  noterCheminDocument(*cr, doc.chemin);
  cr->Charge(doc.chemin);
  // Only a report read: a name of another kind opens as an empty window, and
  // is no recent file.
  if (genreDuChemin(doc.chemin) == Genre::CompteRendu) noterFichierRecent(doc.chemin);
}

void Tfenzbk::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> adresses = event->mimeData()->urls();
  if (std::any_of(adresses.begin(), adresses.end(),
                  [](const QUrl& a) { return !fichierLocal(a).isEmpty(); }))
    event->acceptProposedAction();
  else
    event->ignore();
}

void Tfenzbk::dropEvent(QDropEvent* event) {
  QStringList fichiers;
  QStringList refuses;
  for (const QUrl& adresse : event->mimeData()->urls()) {
    if (const QString f = fichierLocal(adresse); !f.isEmpty())
      fichiers << f;
    else
      refuses << adresse.toDisplayString();
  }
  if (!refuses.isEmpty())
    statusBar()->showMessage(tr("Seuls les fichiers de cet ordinateur s'ouvrent ici ; refusé : %1")
                                 .arg(refuses.join(QStringLiteral(", "))));
  if (fichiers.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // Not inside the drop: the entry question is modal.
  QMetaObject::invokeMethod(
      this, [this, fichiers] { garde(this, [&] { ouvrirArguments(fichiers); }); },
      Qt::QueuedConnection);
}

void Tfenzbk::demarrer() {
  ouvrirArguments(arguments_);
}

// An old shortcut may pass a path with spaces unquoted: the names joined
// come first. A team file asks whether to enter a line-up, the first only;
// the other teams open as sheets.
void Tfenzbk::ouvrirArguments(const QStringList& noms) {
  if (noms.isEmpty()) return;
  const QString joint = noms.join(QLatin1Char(' '));
  const QStringList chemins = existeSurSysteme(joint) ? QStringList{joint} : noms;
  bool questionPosee = false;
  QStringList manquants;
  QPointer<TSaisieMatch> entree;
  for (const QString& chemin : chemins) {
    if (!existeSurSysteme(chemin)) {
      manquants << chemin;
      continue;
    }
    const std::optional<Document> doc = charger(this, chemin, genreDuChemin(chemin));
    if (!doc) continue;
    const auto* equipe = std::get_if<DocEquipeIni>(&*doc);
    if (!equipe) {
      montrer(*doc);
      continue;
    }
    const bool saisie =
        !std::exchange(questionPosee, true) && plateforme().montrerModal(creationequipe()) == mrOui;
    if (TSaisieMatch* s = montrerEquipe(*equipe, saisie)) {
      entree = s;
      proposerSemainePrecedente(*s);
    }
  }
  // The other files opened over the entry: it comes back in front, beside
  // its sheet.
  if (entree) placerSaisie(*entree);
  if (!manquants.isEmpty()) signalerManquants(this, manquants);
}

}  // namespace zbk
