/*
 * Remembers in the settings, under one "dossiers/…" key per kind, the folder of the file last
 * used, and answers where a file dialog should start. noterDossier writes that folder,
 * dossierOuverture reads it back with two fallbacks, and nomOrdresPropose only builds a name
 * without touching the settings.
 */
#include "Dossiers.h"

#include <QDir>
#include <QFileInfo>

#include "NomSysteme.h"
#include "Reglages.h"

namespace zbk {

namespace {

// Genre::Aucun has no key, so an empty string comes back.
QString cle(Genre genre) {
  switch (genre) {
    case Genre::EquipeIni: return QStringLiteral("dossiers/equipeIni");
    case Genre::EquipeMatch: return QStringLiteral("dossiers/equipeMatch");
    case Genre::CompteRendu: return QStringLiteral("dossiers/compteRendu");
    case Genre::Aucun: break;
  }
  return {};
}

}  // namespace

QString dossierOuverture(Genre genre, const QString& defaut) {
  if (const QString dernier = nomDeValeur(reglages()->value(cle(genre)));
      dossierSurSysteme(dernier))
    return dernier;
  if (dossierSurSysteme(defaut)) return defaut;
  return QDir::homePath();
}

void noterDossier(Genre genre, const QString& chemin) {
  if (genre == Genre::Aucun || chemin.isEmpty()) return;
  const auto r = reglages();
  const QVariant dossier = valeurDeNom(QFileInfo(chemin).absolutePath());
  // Each write costs the disk two syncs: none when the folder is already the one kept.
  if (r->value(cle(genre)) != dossier) r->setValue(cle(genre), dossier);
}

QString nomOrdresPropose(const QString& cheminEquipe, const QDate& jour) {
  if (cheminEquipe.isEmpty()) return {};
  const QFileInfo equipe(cheminEquipe);
  // completeBaseName drops only the last extension, so "club.v2.eq" gives "club.v2-" followed by
  // the day.
  return equipe.absoluteDir().filePath(equipe.completeBaseName() + QLatin1Char('-') +
                                       jour.toString(QStringLiteral("yyyy-MM-dd")) +
                                       QStringLiteral(".ord"));
}

}  // namespace zbk
