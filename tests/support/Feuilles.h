// The sheets' cells by the design's names: "Nom3" is row 3 of the name
// column, "NDFsst" the "Ss Total" row of the DF column of the points grid.
// What is still a label ("NEquipe", "PM", "NPeno"…) is read as a label.
#pragma once

#include <QAbstractItemModel>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <array>

#include "views/ModeleEquipe.h"
#include "views/ModeleJournee.h"
#include "views/TableauDessin.h"
#include "views/VisuaJ.h"
#include "views/visua.h"

namespace zbk::test {

// Where a name stands: its table and cell, or nothing.
struct CelluleFeuille {
  const vues::TableauDessin* vue = nullptr;
  QModelIndex index;
};

inline CelluleFeuille celluleEquipe(const TVisualisation& f, const QString& nom) {
  static const std::array<const char*, ColonneEquipe::Nombre> Prefixes{
      "Pos", "Nom", "niv", "Age", "but", "pd", "dis", "m", "st", "lb", "df", "mt", "av"};
  const auto m = QRegularExpression(QStringLiteral("^([A-Za-z]+)([0-9]+)$")).match(nom);
  if (!m.hasMatch()) return {};
  const int rangee = m.captured(2).toInt();
  if (rangee < 1 || rangee > NbEffectif) return {};
  for (int c = 0; c < ColonneEquipe::Nombre; ++c)
    if (m.captured(1) == QLatin1String(Prefixes[std::size_t(c)]))
      return {f.tableau(), f.tableau()->model()->index(rangee - 1, c)};
  return {};
}

inline CelluleFeuille celluleJournee(const TVisuaJournee& f, const QString& nom) {
  const auto m = QRegularExpression(QStringLiteral("^([A-Za-z]+)([0-9]+)$")).match(nom);
  if (m.hasMatch()) {
    const int i = m.captured(2).toInt();
    const QString p = m.captured(1);
    const QString nomAttendu = i <= 2 || i == 11 ? QStringLiteral("Nom") : QStringLiteral("nom");
    const QString nivAttendu = i <= 10 ? QStringLiteral("niv") : QStringLiteral("Niv");
    const int c = p == QLatin1String("Pos") ? ColonneJournee::Pos
                  : p == nomAttendu         ? ColonneJournee::Nom
                  : p == nivAttendu         ? ColonneJournee::Niv
                                            : -1;
    if (c < 0 || i < 1 || i > ModeleJournee::NbRangees) return {};
    return {f.equipe(), f.equipe()->model()->index(i - 1, c)};
  }
  static const std::array<std::array<const char*, NbLignes>, RangRepartition::Nombre> Suffixes{{
      {"sst", "sst", "sst", "sst", "sst"},
      {"JD", "JD", "JD", "JD", "JD"},
      {nullptr, nullptr, "Dom", "Dom", "Dom"},
      {nullptr, nullptr, "Mot", "Mot", "Mot"},
      {"Tot", "tot", "tot", "Tot", "tot"},
  }};
  for (int rang = 0; rang < RangRepartition::Nombre; ++rang)
    for (int l = 0; l < NbLignes; ++l) {
      const char* s = Suffixes[std::size_t(rang)][std::size_t(l)];
      const QString code = QString::fromLatin1(CodesLigne[std::size_t(l)].data(), 2);
      if (s && nom == QLatin1Char('N') + code + QLatin1String(s))
        return {f.repartition(), f.repartition()->model()->index(rang, l)};
    }
  return {};
}

inline CelluleFeuille celluleNommee(const QWidget& fenetre, const QString& nom) {
  if (const auto* f = qobject_cast<const TVisualisation*>(&fenetre)) return celluleEquipe(*f, nom);
  if (const auto* f = qobject_cast<const TVisuaJournee*>(&fenetre)) return celluleJournee(*f, nom);
  return {};
}

// The text a sheet shows under that name, or a text no sheet shows.
inline QString texteFeuille(const QWidget& fenetre, const QString& nom) {
  if (const auto* l = fenetre.findChild<QLabel*>(nom)) return l->text();
  const CelluleFeuille p = celluleNommee(fenetre, nom);
  return p.vue ? p.index.data().toString() : QStringLiteral("<pas de %1>").arg(nom);
}

// A left double-click on the name of row i (1 to 19), where the sheet shows it.
inline void doubleCliquerNom(const TVisualisation& f, int i) {
  vues::TableauDessin* t = f.tableau();
  const QRect cellule = t->visualRect(t->model()->index(i - 1, ColonneEquipe::Nom));
  QTest::mouseDClick(t, Qt::LeftButton, {}, cellule.topLeft() + QPoint(3, 5));
}

}  // namespace zbk::test
