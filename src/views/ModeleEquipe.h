// The team sheet's grid as a table: one row per squad slot, one column per
// control of the design's row (`Pos`, `Nom`, `niv` … `av`), each cell with
// the text, font, colour and hint that the sheet shows there.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <array>

#include "formats/Records.h"

namespace zbk {

// The columns, named after the design's cells of a row.
struct ColonneEquipe {
  enum : int { Pos, Nom, niv, Age, but, pd, dis, m, st, lb, df, mt, av, Nombre };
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
  };

  QVariant donneeCellule(const Rangee& r, int rangee, int colonne, int role) const;

  std::array<Rangee, NbEffectif> rangees_{};
  std::array<TJoueur, NbEffectif> joueurs_{};
  int largeurNom_;
};

}  // namespace zbk
