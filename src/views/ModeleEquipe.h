// The team sheet's grid as a table: one row per squad slot, one column per
// control of the design's row (`Pos`, `Nom`, `niv` … `av`), each cell with
// the text, font, colour and hint that the sheet shows there.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <array>
#include <string>
#include <vector>

#include "formats/Records.h"

namespace zbk {

// The columns, named after the design's cells of a row.
struct ColonneEquipe {
  enum : int { Pos, Nom, niv, Age, but, pd, dis, m, st, lb, df, mt, av, Nombre };
  // The sheet of an entry has one more, at the right: the footballer's
  // number in the line-up.
  enum : int { place = Nombre };
};

class ModeleEquipe : public QAbstractTableModel {
  Q_OBJECT

 public:
  // `largeurNom`: what a name may take before the level column.
  ModeleEquipe(int largeurNom, QObject* parent)
      : QAbstractTableModel(parent), largeurNom_(largeurNom) {}

  void remplir(const TEquipeIni& equipe);
  // The footballer of a row (0 to 18) as read from the file.
  const TJoueur& joueur(int rangee) const { return joueurs_.at(std::size_t(rangee)); }
  // The row's name turns olive: he has been picked.
  void marquer(int rangee);

  // The sheet of an entry: the column of the numbers in the line-up.
  void montrerPlaces();
  bool placesMontrees() const { return placesMontrees_; }
  // The line-up as the entry holds it: the names (Windows-1252) of slots 1,
  // 2 … in order, an empty name for an empty slot. The row of each one
  // placed shows his number and stands in bold.
  void marquerPlaces(const std::vector<std::string>& noms);
  // The number of the footballer of that row in the line-up, 0 when none.
  int place(int rangee) const { return rangees_.at(std::size_t(rangee)).place; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation sens, int role) const override;

 private:
  struct Rangee {
    std::array<QString, ColonneEquipe::Nombre> textes;
    QString indication;  // the name's hint, set for every row
    QFont policeNom;     // narrowed to keep a long name off the level column
    bool nomme = false;
    bool disponible = false;
    bool choisi = false;
    int place = 0;  // his number in the line-up, 0 when not placed
  };

  QVariant donneeCellule(const Rangee& r, int rangee, int colonne, int role) const;
  // What the design shows in a cell, before the line-up's marks.
  QVariant donneeDessin(const Rangee& r, int rangee, int colonne, int role) const;
  static QString textePlace(const Rangee& r);
  static QVariant donneePlace(const Rangee& r, int role);

  std::array<Rangee, NbEffectif> rangees_{};
  std::array<TJoueur, NbEffectif> joueurs_{};
  int largeurNom_;
  bool placesMontrees_ = false;
};

}  // namespace zbk
