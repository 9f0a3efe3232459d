// The line-up drawn on a pitch: one band per line (GB at the bottom, AV at
// the top), the footballers of each line with their levels, and the line's
// total at its right. Painted as one widget; a screen reader gets a list of
// the footballers and the totals; a click on a name, or Enter on the one
// the keyboard is on, asks for his slot.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

namespace zbk {

inline constexpr int LignesTerrain = 5;  // GB, LB, DF, MT, AV

struct JoueurTerrain {
  int numero = 0;  // his slot in the line-up, from 1
  QString nom;
  qint64 niveau = 0;

  bool operator==(const JoueurTerrain&) const = default;
};

struct CompositionTerrain {
  // By line, GB first; in each line in the order of their slots.
  std::array<std::vector<JoueurTerrain>, LignesTerrain> lignes;
  std::array<qint64, LignesTerrain> totaux{};
  // The slot the entry stands at, 0 for none: framed.
  int courant = 0;

  bool operator==(const CompositionTerrain&) const = default;
};

// "GB", "LB", "DF", "MT", "AV".
QString codeLigne(int ligne);

class VueTerrain : public QWidget {
  Q_OBJECT

 public:
  explicit VueTerrain(QWidget* parent = nullptr);

  void afficher(const CompositionTerrain& composition);
  const CompositionTerrain& composition() const { return composition_; }

  // Where each footballer's name and level stand, in his slot's order, and
  // where each line's total stands; what a click or a screen reader finds.
  struct Place {
    QRect rect;
    int ligne = 0;
    const JoueurTerrain* joueur = nullptr;  // null: the line's total
  };
  std::vector<Place> places() const;
  // What a screen reader says of a place.
  QString texte(const Place& place) const;
  // The footballer the keyboard is on (his slot), 0 when none.
  int focalise() const { return focalise_; }

  QSize sizeHint() const override { return {406, 300}; }
  QSize minimumSizeHint() const override { return {240, 150}; }

 signals:
  // The manager asks to go to that slot.
  void placeChoisie(int numero);

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
  void focusInEvent(QFocusEvent* evenement) override;
  void focusOutEvent(QFocusEvent* evenement) override;

 private:
  QRect bande(int ligne) const;
  std::vector<int> numeros() const;
  void focaliser(int numero);

  CompositionTerrain composition_;
  int focalise_ = 0;
};

}  // namespace zbk
