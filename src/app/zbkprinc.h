// The frame window: menus, tool bar, status bar and the document windows.
#pragma once

#include <QMainWindow>
#include <QStringList>

#include "formats/Records.h"

class QAction;
class QMdiArea;
class QMenu;

namespace zbk {

class TAboutBox;
class TSaisieMatch;
class Tcreationequipe;

// What a showing operation shows: the full path (read by the report view),
// the name without its folder (the caption) and the two records.
struct Document {
  QString chemin;
  QString nom;
  TEquipeIni equipeIni{};
  TEquipeMatch equipeMatch{};
};

class Tfenzbk : public QMainWindow {
  Q_OBJECT
 public:
  explicit Tfenzbk(QStringList arguments = {}, QWidget* parent = nullptr);

  QMdiArea* zone() const { return zone_; }
  // Both small windows are made the first time they are needed, then kept
  // hidden for the whole run (the about box reopens where it was left).
  TAboutBox& AboutBox();
  Tcreationequipe& creationequipe();

  // Start-up: opens the document named by the joined arguments, once;
  // an error is shown in the error box.
  void lancement();

  void OuvrirEquipeIni1Click();
  void OuvrirCR1Click();
  void OuvrirEquipeMatch1Click();
  void SaisieEquipeMatch1Click();
  void Quitter1Click();
  void Cascade1Click();
  void Verticale1Click();
  void Horizontale1Click();
  void APropos1Click();
  void Aide1Click();
  void aproposbtnClick();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  void createStatusBar();
  void demarrer();
  void majMenuFenetre();

  Document OpenItemClick(const QString& genre);
  void VoirEqIni(Document doc);
  void VoirEqMatch(Document doc);
  void VoirCR(Document doc);
  // Drafts (Reprises.cpp): an entry's draft kept and offered back; the
  // drafts found at start-up offered one by one.
  void suivreBrouillon(TSaisieMatch& saisie, const QString& cheminEquipe);
  void reprendreBrouillons();
  void ouvrirSaisieBrouillon(const QString& cheminEquipe);
  // Runs a command of the frame inside the error boundary.
  void commande(void (Tfenzbk::*action)());

  QStringList arguments_;
  QMdiArea* zone_ = nullptr;
  QMenu* menuFenetre_ = nullptr;
  QList<QAction*> entreesFenetre_;  // the open windows' entries
  TAboutBox* aboutBox_ = nullptr;
  Tcreationequipe* creationequipe_ = nullptr;
  QString dossierInitial_;

  bool LancementAFaire = false;
  bool DemanderFichier = false;
  bool SaisieDemandee = false;
};

// A caption or a file name: at most 255 characters.
QString court255(const QString& texte);

}  // namespace zbk
