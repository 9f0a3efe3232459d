// The match-team sheet's two tables: the line-up (one row per slot 1 to 11:
// `Pos`, `Nom`, `Niv`) and "Répartition des Points" (one row per kind of
// points, one column per line of the pitch, GB to AV).
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <array>

#include "formats/Records.h"
#include "formats/Repartition.h"
#include "views/TableauDessin.h"

namespace zbk {

struct ColonneJournee {
  enum : int { Pos, Nom, Niv, Nombre };
};

// The rows of the grid, as its heads read.
struct RangRepartition {
  enum : int { SsTotal, JeuDur, Domicile, Motivation, Total, Nombre };
};

class ModeleJournee : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int NbRangees = NbTitulaires;

  // `largeurNom`: what a name may take before the level column.
  ModeleJournee(int largeurNom, QObject* parent)
      : QAbstractTableModel(parent), largeurNom_(largeurNom) {}

  void remplir(const TEquipeMatch& equipe);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation sens, int role) const override;

 private:
  struct Rangee {
    std::array<QString, ColonneJournee::Nombre> textes{QStringLiteral("Pos"), QStringLiteral("Nom"),
                                                       QStringLiteral("Niv")};
    QFont policeNom = vues::policeEtiquette();
  };
  std::array<Rangee, NbRangees> rangees_{};
  int largeurNom_;
};

class ModeleRepartition : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ModeleRepartition(QObject* parent = nullptr);

  void remplir(const Repartition& points);
  // Where the cells of a column are centred, from its left; the row heads'
  // right edge, from the left of the table.
  void placer(const std::array<int, NbLignes>& centres, int droiteTetes, int largeurTetes);

  // GB and LB have no home-advantage and motivation cells.
  static bool existe(int rang, int ligne);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation sens, int role) const override;

  static const QFont& policeGrille();

 private:
  std::array<std::array<QString, NbLignes>, RangRepartition::Nombre> textes_{};
  std::array<int, NbLignes> centres_{};
  int decalageTetes_ = 0;
};

}  // namespace zbk
