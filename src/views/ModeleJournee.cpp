/*
 * Feeds the match-team sheet's two tables. ModeleJournee copies slots 1 to NbRangees into per-row
 * texts and a name font fitted to largeurNom_, then answers the view's roles from them.
 * ModeleRepartition turns a Repartition into one string per row and line, blank where a cell does
 * not exist. It also serves custom roles that tell the view where to centre each column and where
 * to draw the row heads, which hold real values only once placer has been given the laid-out
 * geometry.
 */
#include "ModeleJournee.h"

#include <QCoreApplication>

#include "TableauDessin.h"
#include "platform/Controles.h"
#include "platform/Texte.h"

namespace zbk {

using namespace ui;
using namespace vues;

namespace {

// One grid row: its head, its text colour and the Repartition member whose sums it shows.
// RangsGrille is indexed by RangRepartition, so both must list the rows in the same order.
struct RangGrille {
  const char* tete;
  QRgb couleur;
  Totaux Repartition::*valeurs;
};
// QT_TRANSLATE_NOOP only marks the heads for extraction under the context zbk::ModeleRepartition.
// headerData translates them with that same context, so the two must stay equal.
constexpr std::array<RangGrille, RangRepartition::Nombre> RangsGrille{{
    {QT_TRANSLATE_NOOP("zbk::ModeleRepartition", "Ss Total"), Bleu, &Repartition::sousTotal},
    {QT_TRANSLATE_NOOP("zbk::ModeleRepartition", "Jeu Dur"), Rouge, &Repartition::jeuDur},
    {QT_TRANSLATE_NOOP("zbk::ModeleRepartition", "Domicile"), Bleu, &Repartition::domicile},
    {QT_TRANSLATE_NOOP("zbk::ModeleRepartition", "Motivation"), Bleu, &Repartition::motivation},
    {QT_TRANSLATE_NOOP("zbk::ModeleRepartition", "Total"), Vert, &Repartition::total},
}};
// The row heads stand two pixels below their cells.
constexpr int DecalageTetes = 2;

QString codeLigne(int l) {
  return QLatin1String(CodesLigne[std::size_t(l)].data(),
                       static_cast<qsizetype>(CodesLigne[std::size_t(l)].size()));
}

}  // namespace

void ModeleJournee::remplir(const TEquipeMatch& equipe) {
  beginResetModel();
  // Match slots count from 1 and rows from 0, hence i - 1.
  for (int i = 1; i <= NbRangees; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    Rangee& r = rangees_[std::size_t(i - 1)];
    r.textes = {depuis1252(j.Pos.texte()), depuis1252(j.Nom.texte()), entierVersTexte(j.Niv)};
    // The name's font is shrunk to fit largeurNom_, so a long name keeps off the level column.
    // data hands back both this font and that width, through FontRole and RoleLargeur.
    r.policeNom = policeTenue(policeEtiquette(), r.textes[ColonneJournee::Nom], largeurNom_);
  }
  endResetModel();
}

int ModeleJournee::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : NbRangees;
}

int ModeleJournee::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColonneJournee::Nombre;
}

QVariant ModeleJournee::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const Rangee& r = rangees_[std::size_t(index.row())];
  const bool nom = index.column() == ColonneJournee::Nom;
  switch (role) {
    case Qt::DisplayRole: return r.textes[std::size_t(index.column())];
    case Qt::ForegroundRole: return QColor(Noir);
    case Qt::FontRole: return nom ? r.policeNom : policeEtiquette();
    case RoleLargeur: return nom ? QVariant(largeurNom_) : QVariant();
    default: return {};
  }
}

QVariant ModeleJournee::headerData(int section, Qt::Orientation sens, int role) const {
  // Vertical heads and out-of-range sections fall back to the base class, so only the three column
  // titles are styled here.
  if (sens != Qt::Horizontal || section < 0 || section >= ColonneJournee::Nombre)
    return QAbstractTableModel::headerData(section, sens, role);
  const std::array<QString, ColonneJournee::Nombre> Titres{
      QCoreApplication::translate("zbk::ModeleJournee", "Pos."),
      QCoreApplication::translate("zbk::ModeleJournee", "Nom"),
      QCoreApplication::translate("zbk::ModeleJournee", "Niv.")};
  switch (role) {
    case Qt::DisplayRole: return Titres[std::size_t(section)];
    case Qt::ForegroundRole: return QColor(Marron);
    case Qt::FontRole: return policeEtiquette();
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
      if (section == ColonneJournee::Nom)
        return QCoreApplication::translate("zbk::ModeleJournee",
                                           "Double-click pour selctionner le joueur");
      return {};
    default: return {};
  }
}

ModeleRepartition::ModeleRepartition(QObject* parent) : QAbstractTableModel(parent) {
  // Starts from an all-zero Repartition, so the grid shows zeros in each existing cell before any
  // match team is read.
  remplir(Repartition{});
}

const QFont& ModeleRepartition::policeGrille() {
  static const QFont f = police(QStringLiteral("Courier New"), 12, QFont::TypeWriter, Italique);
  return f;
}

// Lines above LB exist in every row. For lines up to LB, only the Domicile and Motivation rows are
// missing: rang Domicile at LB gives false, while rang Total at LB gives true.
bool ModeleRepartition::existe(int rang, int ligne) {
  return ligne > LB || (rang != RangRepartition::Domicile && rang != RangRepartition::Motivation);
}

void ModeleRepartition::remplir(const Repartition& points) {
  beginResetModel();
  for (int rang = 0; rang < RangRepartition::Nombre; ++rang)
    for (int l = 0; l < NbLignes; ++l)
      textes_[std::size_t(rang)][std::size_t(l)] =
          existe(rang, l)
              ? entierVersTexte((points.*RangsGrille[std::size_t(rang)].valeurs)[std::size_t(l)])
              : QString();
  endResetModel();
}

void ModeleRepartition::placer(const std::array<int, NbLignes>& centres, int droiteTetes,
                               int largeurTetes) {
  centres_ = centres;
  // The heads are right-aligned in a width of largeurTetes ending at droiteTetes, so their left
  // edge is the difference. A right edge of 120 and a width of 80 give 40.
  decalageTetes_ = droiteTetes - largeurTetes;
}

int ModeleRepartition::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : RangRepartition::Nombre;
}

int ModeleRepartition::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : NbLignes;
}

QVariant ModeleRepartition::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  switch (role) {
    case Qt::DisplayRole: return textes_[std::size_t(index.row())][std::size_t(index.column())];
    case Qt::ForegroundRole: return QColor(RangsGrille[std::size_t(index.row())].couleur);
    case Qt::FontRole: return policeGrille();
    case RoleCentre: return centres_[std::size_t(index.column())];
    default: return {};
  }
}

QVariant ModeleRepartition::headerData(int section, Qt::Orientation sens, int role) const {
  const bool colonnes = sens == Qt::Horizontal;
  if (section < 0 || section >= (colonnes ? int(NbLignes) : int(RangRepartition::Nombre)))
    return {};
  switch (role) {
    case Qt::DisplayRole:
      return colonnes ? codeLigne(section)
                      : QCoreApplication::translate("zbk::ModeleRepartition",
                                                    RangsGrille[std::size_t(section)].tete);
    case Qt::ForegroundRole: return QColor(colonnes ? Bleu : Noir);
    case Qt::FontRole: return colonnes ? QVariant(policeGrille()) : QVariant();
    case Qt::TextAlignmentRole: return colonnes ? QVariant() : QVariant(int(Qt::AlignRight));
    case RoleDecalage:
      // x is the heads' left edge set by placer; y drops them DecalageTetes pixels below their
      // row.
      return colonnes ? QVariant() : QVariant(QPoint(decalageTetes_, DecalageTetes));
    default: return {};
  }
}

}  // namespace zbk
