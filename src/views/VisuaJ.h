// The match-team sheet: one orders file, its line-up, penalty taker, offside
// choice and the points per line of the pitch.
#pragma once

#include <QWidget>
#include <array>

#include "formats/Records.h"
#include "formats/Repartition.h"

class QLabel;
class QPushButton;

namespace zbk {

class TVisuaJournee : public QWidget {
  Q_OBJECT

 public:
  explicit TVisuaJournee(QWidget* parent = nullptr);

  // Fills the sheet once; it keeps nothing but its labels' texts.
  void Affiche(TEquipeMatch equipe);

  // The orders file shown, handed back by "Modifier" and "Envoyer par e-mail".
  void setChemin(const QString& chemin) { chemin_ = chemin; }
  const QString& chemin() const { return chemin_; }

  // A new document window opens at the design size.
  QSize sizeHint() const override;

 signals:
  void modifierDemande(const QString& chemin);
  void envoiDemande(const QString& chemin);

 private:
  static constexpr int NbRangees = 11;
  static constexpr int NbRangsGrille = 5;

  struct Rangee {
    QLabel* Pos;
    QLabel* Nom;
    QLabel* Niv;
  };

  void creerEquipe();
  void creerGrille();
  // Keeps a grid cell centred under its line whatever the number's width.
  void ecrireCellule(int rang, int ligne, std::int64_t valeur);
  void Button1Click();

  // Every control stands on it.
  QWidget* panneau_ = nullptr;
  QLabel* NEquipe = nullptr;
  std::array<Rangee, NbRangees> rangees_{};
  QLabel* NPeno = nullptr;
  QLabel* NZHJ = nullptr;
  // [row of the grid][line of the pitch]; GB and LB have no home and
  // motivation cells.
  std::array<std::array<QLabel*, NbLignes>, NbRangsGrille> grille_{};
  std::array<int, NbLignes> centres_{};
  QPushButton* Button1 = nullptr;
  QPushButton* Modifier = nullptr;
  QPushButton* Envoyer = nullptr;
  QString chemin_;
};

}  // namespace zbk
