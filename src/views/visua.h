// The team sheet: one team initial file, a header and a grid of the squad.
// Double-clicking a footballer's name, or Enter or Space on his row, hands
// him over: the frame decides to which line-up entry, if any.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "formats/Records.h"

class QLabel;
class QPushButton;

namespace zbk {

class ModeleEquipe;
namespace vues {
class TableauDessin;
}

class TVisualisation : public QWidget {
  Q_OBJECT

 public:
  explicit TVisualisation(QWidget* parent = nullptr);

  // Fills the sheet once.
  void Affiche(TEquipeIni equipe);
  // The team file it shows.
  void setChemin(const QString& chemin) { chemin_ = chemin; }
  const QString& chemin() const { return chemin_; }
  // The sheet of an entry shows its line-up: `noms` are the names
  // (Windows-1252) of slots 1, 2 … (empty for an empty slot); each one's row
  // shows his number in a column of its own and stands in bold.
  void marquerPlaces(const std::vector<std::string>& noms);
  // Hands over a copy of the footballer of row i (1 to 19) of this sheet.
  void Transfert(int i);

  // The grid: one row per footballer, the columns of ColonneEquipe.
  vues::TableauDessin* tableau() const { return tableau_; }
  const ModeleEquipe& modele() const { return *modele_; }

  // A new document window opens at the design size.
  QSize sizeHint() const override;

 signals:
  // A footballer picked in this sheet (a left double-click on his name, or
  // Enter or Space on his row).
  void joueurChoisi(const zbk::TJoueur& joueur);
  // The hint of the footballer reached by the keyboard.
  void messageEtat(const QString& texte);

 private:
  void creerEntete();
  // The pick of row i (1 to 19).
  void NomClick(int i);
  void BQuitterClick();

  QString chemin_;
  // Every control stands on it.
  QWidget* panneau_ = nullptr;
  QLabel* NEquipe = nullptr;
  QLabel* EnCaisse = nullptr;
  QLabel* PV = nullptr;
  QLabel* PM = nullptr;
  ModeleEquipe* modele_ = nullptr;
  vues::TableauDessin* tableau_ = nullptr;
  QPushButton* BQuitter = nullptr;
};

}  // namespace zbk
