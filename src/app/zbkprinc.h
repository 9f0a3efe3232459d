// The frame window: menus, tool bar, status bar and the document windows.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "Document.h"

class QAction;
class QMdiArea;
class QMenu;

namespace zbk {

class TAboutBox;
class TSaisieMatch;
class TVisualisation;
class Tcreationequipe;

class Tfenzbk : public QMainWindow {
  Q_OBJECT
 public:
  explicit Tfenzbk(QStringList arguments = {}, QWidget* parent = nullptr);
  ~Tfenzbk() override;

  QMdiArea* zone() const { return zone_; }
  // Both small windows are made the first time they are needed, then kept
  // hidden for the whole run (the about box reopens where it was left).
  TAboutBox& AboutBox();
  Tcreationequipe& creationequipe();

  // The command of that name (a menu item's objectName), shared by its menu
  // item, its tool button and its shortcut.
  QAction* commandeNommee(const QString& nom) const;

  // Start-up: opens the documents named by the arguments, once.
  void lancement();

  // Asks for a file of that kind with the open dialog and reads it; nothing
  // when cancelled or refused (the error is then shown).
  // `dossier`: where the dialog starts, instead of the last folder of the kind.
  std::optional<Document> demander(Genre genre, const QString& dossier = {});
  // One document window for it (a team sheet without entry).
  void montrer(const Document& document);
  // Start-up, files dropped, a second start: the names joined with spaces
  // when they name a file, else each name that exists, in order; each name
  // that names nothing is told.
  void ouvrirArguments(const QStringList& noms);
  // The team sheet of that file and its entry, side by side; null when the
  // file is refused.
  TSaisieMatch* ouvrirSaisie(const QString& cheminEquipe);

  void OuvrirEquipeIni1Click();
  void OuvrirCR1Click();
  void OuvrirEquipeMatch1Click();
  void SaisieEquipeMatch1Click();
  void SaisieDepuisOrdres1Click();
  void ModifierOrdres1Click();
  void EnvoyerOrdres1Click();
  void Quitter1Click();
  void Cascade1Click();
  void Verticale1Click();
  void Horizontale1Click();
  void APropos1Click();
  void Aide1Click();
  void aproposbtnClick();
  void fermerDocumentActif();
  void Imprimer1Click();
  void ExporterPDF1Click();
  void ExporterCSV1Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Each entry holding work asks first; one "Non" keeps everything open.
  void closeEvent(QCloseEvent* event) override;
  // Files dropped open as the names of a command line do; nothing else is
  // taken.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  void createStatusBar();
  void demarrer();
  void majMenuFenetre();
  // Recent files (Recents.cpp).
  void creerMenuRecents(QMenu& fichier);
  void majFichiersRecents();
  void ouvrirRecent(const QString& chemin);
  // Printing and export (Partage.cpp): the active document when it can be
  // shared, and the commands on or off with it.
  QWidget* documentPartage() const;
  QWidget* feuilleCsv() const;
  void majCommandesPartage();

  // A team sheet, and with `avecSaisie` an entry beside it (in the sheet of
  // that file already open that no entry uses, if there is one).
  TSaisieMatch* montrerEquipe(const DocEquipeIni& document, bool avecSaisie);
  TVisualisation* feuilleLibre(const QString& cheminEquipe) const;
  void placerSaisie(TSaisieMatch& saisie);
  void montrerComposition(TSaisieMatch& saisie, TVisualisation& feuille);
  void montrerEquipeMatch(const DocEquipeMatch& document);
  void montrerCompteRendu(const DocCompteRendu& document);
  // Drafts (Reprises.cpp): an entry's draft kept and offered back; the
  // drafts found at start-up offered one by one.
  void suivreBrouillon(TSaisieMatch& saisie, const QString& cheminEquipe);
  // Next week from last week (SemainePrecedente.cpp): a new entry offered to
  // start from its team's newest orders.
  void proposerSemainePrecedente(TSaisieMatch& saisie);
  void reprendreBrouillons();
  // Runs `action` on that file: a read error is shown with the file's name
  // under the message.
  void surFichier(const QString& chemin, const std::function<void()>& action);
  // Runs a command of the frame inside the error boundary.
  void commande(void (Tfenzbk::*action)());

  QStringList arguments_;
  QMdiArea* zone_ = nullptr;
  QMenu* menuFenetre_ = nullptr;
  QMenu* menuRecents_ = nullptr;
  QList<QAction*> entreesFenetre_;  // the open windows' entries
  TAboutBox* aboutBox_ = nullptr;
  Tcreationequipe* creationequipe_ = nullptr;

  bool LancementAFaire = false;
  bool PolicesPreparees = false;
};

// The file a document window shows, where its exports are proposed.
void noterCheminDocument(QWidget& document, const QString& chemin);
// What "Exporter en CSV…" writes for a sheet (UTF-8).
void noterCsv(QWidget& document, const std::string& csv);

// A caption or a file name: at most 255 characters.
QString court255(const QString& texte);

}  // namespace zbk
