/*
 * Table model for a team sheet. `remplir` copies each slot of the team into `joueurs_` and works
 * out every cell's text, the name's font and the flags of each row in `rangees_` once, inside a
 * model reset, so later reads are look-ups. `data` goes through `donneeCellule`, which sends the
 * optional number column to `donneePlace` and the drawn columns to `donneeDessin`, then makes
 * line-up rows bold. `montrerPlaces` adds that number column once, `marquerPlaces` numbers the
 * rows by name, and `marquer` colours a chosen name.
 */
#include "ModeleEquipe.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QRawFont>

#include "TableauDessin.h"
#include "TextesCsv.h"
#include "platform/Controles.h"
#include "platform/Texte.h"

namespace zbk {

using namespace ui;
using namespace vues;

namespace {

// Rows up to these always show their level and age; further down only a
// named slot does, and the other counts follow the level.
constexpr int DerniereRangeeNiv = 10;
constexpr int DerniereRangeeAge = 9;
// The design has the age of row 16 one pixel below its row.
constexpr int RangeeAgeDecale = 16;

struct Colonne {
  const char* titre;
  QRgb couleur;
};
// Indexed by the `ColonneEquipe` values, so the order must follow them. Each title is only marked
// for translation here and is translated in `headerData`. The colour is the column's default text
// colour.
constexpr std::array<Colonne, ColonneEquipe::Nombre> Colonnes{{
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "Pos."), Noir},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "Nom"), Noir},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "Niv."), Bleu},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "Age"), Noir},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "Buts"), Noir},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "PD"), Rouge},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "Dispo"), Citron},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "Match"), Noir},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "St"), Noir},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "LB"), Noir},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "DF"), Noir},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "MT"), Noir},
    {QT_TRANSLATE_NOOP("zbk::ModeleEquipe", "AV"), Noir},
}};
// The "Dispo" title stands left of its column's symbols.
constexpr int DecalageTitreDispo = 327 - 334;

// The availability tick and cross: the symbol font's "4" and "8" where it is
// installed, otherwise the Unicode characters in a font that draws them.
struct Symboles {
  QFont police;
  QString coche;
  QString croix;
};

// True only when the raw font has a glyph for every code point of `texte`.
bool dessine(const QFont& f, const QString& texte) {
  const QRawFont brut = QRawFont::fromFont(f);
  for (const char32_t c : texte.toUcs4())
    if (!brut.supportsCharacter(c)) return false;
  return true;
}

// Tries the label font first, then each installed family at the same pixel size, and keeps the
// first family that draws every character.
QFont policeQuiDessine(const QString& texte) {
  const QFont prevue = policeEtiquette();
  if (dessine(prevue, texte)) return prevue;
  for (const QString& famille : QFontDatabase::families()) {
    const QFont f = police(famille, prevue.pixelSize(), QFont::AnyStyle);
    if (dessine(f, texte)) return f;
  }
  return prevue;  // Qt still looks for the characters glyph by glyph
}

const QString& cocheUnicode() {
  static const QString c(QChar(0x2714));
  return c;
}
const QString& croixUnicode() {
  static const QString c(QChar(0x2718));
  return c;
}

const Symboles& symboles() {
  // A function-local static, so the font search runs only on the first call. The symbol-font
  // branch uses 12 pixels whatever the label font's size.
  static const Symboles s = [] {
    const QString sorts = QStringLiteral("Monotype Sorts");
    if (QFontDatabase::hasFamily(sorts))
      return Symboles{police(sorts, 12, QFont::AnyStyle), QStringLiteral("4"), QStringLiteral("8")};
    return Symboles{policeQuiDessine(cocheUnicode() + croixUnicode()), cocheUnicode(),
                    croixUnicode()};
  }();
  return s;
}

// Zero is left blank as well: a `Buts` of 0 shows nothing, while 3 shows "3".
QString nombreOuBlanc(std::int32_t valeur, bool montre) {
  return montre && valeur != 0 ? entierVersTexte(valeur) : QString();
}

QFont policeGrasse(QFont f) {
  f.setBold(true);
  return f;
}

// Only `Dispo` equal to 1 counts as available. Any other value gives the unavailable text with
// `JourneesIndispo` days.
QString indicationDispo(const TJoueur& j) {
  if (j.Dispo == 1) return QCoreApplication::translate("zbk::ModeleEquipe", "Disponible");
  return QCoreApplication::translate("zbk::ModeleEquipe", "Indisponible ") +
         entierVersTexte(j.JourneesIndispo) +
         QCoreApplication::translate("zbk::ModeleEquipe", " journée(s)");
}

}  // namespace

// Slots are numbered from 1 in the team and stored at i - 1. For example, row 12 with no name
// shows no level or counts, while row 10 shows them even when empty. Age goes on through row 9
// only.
void ModeleEquipe::remplir(const TEquipeIni& equipe) {
  beginResetModel();
  const QFont etiquette = policeEtiquette();
  for (int i = 1; i <= NbEffectif; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    Rangee& r = rangees_[std::size_t(i - 1)];
    joueurs_[std::size_t(i - 1)] = j;
    r.nomme = !j.Nom.vide();
    r.disponible = j.Dispo == 1;
    const bool compte = i <= DerniereRangeeNiv || r.nomme;
    auto& t = r.textes;
    t[ColonneEquipe::Pos] = depuis1252(j.Pos.texte());
    t[ColonneEquipe::Nom] = depuis1252(j.Nom.texte());
    t[ColonneEquipe::niv] = compte ? entierVersTexte(j.Niv) : QString();
    t[ColonneEquipe::Age] = i <= DerniereRangeeAge || r.nomme ? entierVersTexte(j.Age) : QString();
    t[ColonneEquipe::but] = nombreOuBlanc(j.Buts, compte);
    t[ColonneEquipe::pd] = nombreOuBlanc(j.PD, compte);
    t[ColonneEquipe::dis] =
        r.nomme ? (r.disponible ? symboles().coche : symboles().croix) : QString();
    t[ColonneEquipe::m] = nombreOuBlanc(j.Matchs, compte);
    t[ColonneEquipe::st] = nombreOuBlanc(j.MatchsSt, compte);
    t[ColonneEquipe::lb] = nombreOuBlanc(j.MatchsLB, compte);
    t[ColonneEquipe::df] = nombreOuBlanc(j.MatchsDF, compte);
    t[ColonneEquipe::mt] = nombreOuBlanc(j.MatchsMT, compte);
    t[ColonneEquipe::av] = nombreOuBlanc(j.MatchsAV, compte);
    r.indication = indicationDispo(j);
    // The name's font is computed only here, so a later change of `largeurNom_` shows at the next
    // `remplir`.
    r.policeNom = policeTenue(etiquette, t[ColonneEquipe::Nom], largeurNom_);
  }
  endResetModel();
}

// `at` throws for a row outside the table. Only the name cell is signalled, because `choisi`
// changes only that cell's foreground.
void ModeleEquipe::marquer(int rangee) {
  rangees_.at(std::size_t(rangee)).choisi = true;
  const QModelIndex nom = index(rangee, ColonneEquipe::Nom);
  emit dataChanged(nom, nom, {Qt::ForegroundRole});
}

void ModeleEquipe::montrerPlaces() {
  if (placesMontrees_) return;
  // The column is inserted between `begin` and `end` while the flag flips, so `columnCount` grows
  // inside that bracket. A second call does nothing.
  beginInsertColumns({}, ColonneEquipe::place, ColonneEquipe::place);
  placesMontrees_ = true;
  endInsertColumns();
}

// The name at index n gets number n + 1, on the first row with that exact name that has no number
// yet. For example, {"", "X", "X"} with X on rows 3 and 7 gives row 3 number 2 and row 7 number 3.
// Empty or unmatched names are skipped. Rows not listed go back to 0.
void ModeleEquipe::marquerPlaces(const std::vector<std::string>& noms) {
  std::array<int, NbEffectif> places{};
  for (std::size_t n = 0; n < noms.size(); ++n) {
    if (noms[n].empty()) continue;
    for (int i = 0; i < NbEffectif; ++i)
      if (places[std::size_t(i)] == 0 && joueurs_[std::size_t(i)].Nom.texte() == noms[n]) {
        places[std::size_t(i)] = int(n) + 1;
        break;
      }
  }
  for (int i = 0; i < NbEffectif; ++i) {
    int& avant = rangees_[std::size_t(i)].place;
    if (avant == places[std::size_t(i)]) continue;
    avant = places[std::size_t(i)];
    // The whole row is signalled, because a number makes every cell of the row bold as well as
    // filling the number column.
    emit dataChanged(index(i, 0), index(i, columnCount() - 1));
  }
}

int ModeleEquipe::rowCount(const QModelIndex& parent) const {
  // The table is flat: any valid parent has no rows or columns under it.
  return parent.isValid() ? 0 : NbEffectif;
}

int ModeleEquipe::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColonneEquipe::Nombre + (placesMontrees_ ? 1 : 0);
}

QVariant ModeleEquipe::data(const QModelIndex& index, int role) const {
  // The check turns away indexes outside the table before `row()` is used on `rangees_`.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  return donneeCellule(rangees_[std::size_t(index.row())], index.row(), index.column(), role);
}

QString ModeleEquipe::textePlace(const Rangee& r) {
  return r.place > 0 ? QString::number(r.place) : QString();
}

QVariant ModeleEquipe::donneePlace(const Rangee& r, int role) {
  switch (role) {
    case Qt::DisplayRole: return textePlace(r);
    case Qt::ForegroundRole: return QColor(Noir);
    case Qt::FontRole: return policeGrasse(policeEtiquette());
    case Qt::AccessibleTextRole:
      return r.place > 0 ? QVariant(QCoreApplication::translate("zbk::ModeleEquipe",
                                                                "numéro %1 de la composition")
                                        .arg(r.place))
                         : QVariant();
    case Qt::TextAlignmentRole: return int(Qt::AlignRight);
    default: return {};
  }
}

QVariant ModeleEquipe::donneeCellule(const Rangee& r, int rangee, int colonne, int role) const {
  if (colonne == ColonneEquipe::place) return donneePlace(r, role);
  const QVariant d = donneeDessin(r, rangee, colonne, role);
  // A footballer of the line-up: his row in bold, and his number told with
  // his name.
  if (r.place > 0 && role == Qt::FontRole) return policeGrasse(d.value<QFont>());
  if (r.place > 0 && role == Qt::AccessibleTextRole && colonne == ColonneEquipe::Nom)
    return QCoreApplication::translate("zbk::ModeleEquipe", "%1, numéro %2 de la composition")
        .arg(r.textes[ColonneEquipe::Nom])
        .arg(r.place);
  return d;
}

QVariant ModeleEquipe::donneeDessin(const Rangee& r, int rangee, int colonne, int role) const {
  const bool nom = colonne == ColonneEquipe::Nom;
  // Only a named slot's availability cell gets the tick colours, symbol font and indication. An
  // unnamed one keeps the column's defaults.
  const bool dispo = colonne == ColonneEquipe::dis && r.nomme;
  switch (role) {
    case Qt::DisplayRole: return r.textes[std::size_t(colonne)];
    case Qt::ForegroundRole:
      if (nom && r.choisi) return QColor(Olive);
      if (dispo) return QColor(r.disponible ? Citron : Rouge);
      return QColor(Colonnes[std::size_t(colonne)].couleur);
    case Qt::FontRole:
      if (nom) return r.policeNom;
      if (dispo) return symboles().police;
      return policeEtiquette();
    case Qt::ToolTipRole:
    case Qt::StatusTipRole: return nom ? QVariant(r.indication) : QVariant();
    case Qt::AccessibleTextRole: return dispo ? QVariant(r.indication) : QVariant();
    // Only the availability cell of a named slot has copy text. Every other cell gives an empty
    // value.
    case RoleCopie:
      // Words a spreadsheet can use, as the CSV export writes them.
      if (dispo)
        return QString::fromStdString(texteDispo(joueurs_[std::size_t(rangee)], libellesCsv()));
      return {};
    case RoleLargeur: return nom ? QVariant(largeurNom_) : QVariant();
    case RoleDecalage:
      // `rangee` counts from 0, hence the + 1 to compare it with the design's row number.
      if (colonne == ColonneEquipe::Age && rangee + 1 == RangeeAgeDecale) return QPoint(0, 1);
      return {};
    default: return {};
  }
}

QVariant ModeleEquipe::headerData(int section, Qt::Orientation sens, int role) const {
  // Vertical headers and sections outside the current columns are left to the base class.
  if (sens != Qt::Horizontal || section < 0 || section >= columnCount())
    return QAbstractTableModel::headerData(section, sens, role);
  switch (role) {
    case Qt::DisplayRole:
      if (section == ColonneEquipe::place)
        return QCoreApplication::translate("zbk::ModeleEquipe", "N°");
      return QCoreApplication::translate("zbk::ModeleEquipe", Colonnes[std::size_t(section)].titre);
    case Qt::ForegroundRole: return QColor(Marron);
    case Qt::FontRole: return policeEtiquette();
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
      if (section == ColonneEquipe::place)
        return QCoreApplication::translate("zbk::ModeleEquipe", "Numéro dans la composition");
      if (section == ColonneEquipe::Nom)
        return QCoreApplication::translate("zbk::ModeleEquipe",
                                           "Double-click pour selctionner le joueur");
      if (section == ColonneEquipe::st)
        return QCoreApplication::translate("zbk::ModeleEquipe", "Matchs Joués en St");
      return {};
    case RoleDecalage:
      // A negative x: the title is drawn 7 pixels left of its column.
      return section == ColonneEquipe::dis ? QVariant(QPoint(DecalageTitreDispo, 0)) : QVariant();
    case Qt::TextAlignmentRole:
      return section == ColonneEquipe::place ? QVariant(int(Qt::AlignRight)) : QVariant();
    default: return {};
  }
}

}  // namespace zbk
