// Next week from last week: the newest orders of a team beside its team file,
// offered as the start of its next entry.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

#include "formats/Records.h"

namespace zbk {

class TSaisieMatch;

struct OrdresPrecedents {
  QString chemin;
  QDateTime modification;
  TEquipeMatch ordres;
};

// The newest orders file (".ord", ".zbk") of `dossier`, by modification time,
// whose team name is `nomEquipe` byte for byte; files that cannot be read
// are passed over.
std::optional<OrdresPrecedents> derniersOrdres(const QString& dossier,
                                               const std::string& nomEquipe);

// "Reprendre la composition des ordres <nom du fichier> du <JJ/MM/AAAA> ?"
QString questionSemaine(const OrdresPrecedents& precedents);

// The entry takes the line-up of `ordres` for this week's team; what had to
// be left out is told in one message.
void partirDesOrdres(TSaisieMatch& saisie, const TEquipeMatch& ordres);

}  // namespace zbk
