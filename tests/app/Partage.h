// The documents the sharing tests print and export: the example team, its
// orders, a long report; and the text a PDF gives back.
#pragma once

#include <QProcess>
#include <QString>
#include <array>

#include "examples/Exemple.h"
#include "formats/Records.h"

namespace zbk::test {

// The first eleven of the example team, one per position, Charrier (slot
// 12) taking the penalties, hard play and home advantage points given.
inline TEquipeMatch ordresExemple() {
  TEquipeMatch m;
  static_cast<TEquipeIni&>(m) = equipeExemple();
  const std::array<const char*, NbTitulaires> postes{"GB", "LB", "DF", "DF", "DF", "MT",
                                                     "MT", "MT", "AV", "AV", "AV"};
  for (std::size_t i = 0; i < postes.size(); ++i) m.Joueur[i].Pos.fixer(postes[i]);
  m.TireurPeno = m.Joueur[11];
  m.JoueHJ = 1;
  m.AvJD = {3, 0, 2, 1, 0};
  m.AvDom = {0, 0, 2, 2, 2};
  m.AvMot = {0, 0, 1, 0, 4};
  return m;
}

// The PDF's text as pdftotext reads it, its columns laid out; pages end
// with a form feed. Ligatures ("ﬀ" in "Goff") read as their letters, as a
// viewer's search takes them.
inline QString texteDuPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext a échoué>");
  return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

}  // namespace zbk::test
