// Changing saved orders: their team file found beside them, that team's
// sheet and an entry filled from them, saved back under their own name.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "Document.h"

namespace zbk {

class Tfenzbk;

// A team file of the orders' folder and the name of its team (Windows-1252);
// no name when it could not be read.
struct FichierEquipe {
  QString chemin;
  std::optional<std::string> nomEquipe;
};

// The files among `fichiers` whose team is `nomEquipe`, in the order given.
QStringList equipesDesOrdres(const std::string& nomEquipe,
                             const std::vector<FichierEquipe>& fichiers);

// The team files of a folder (".zbki" or ".zbi", in any case), in name
// order, each read for its team's name.
std::vector<FichierEquipe> fichiersEquipe(const QString& dossier);

// The readable files of a folder whose names end as `genre`'s do, in name
// order, as full paths.
QStringList fichiersDuGenre(const QString& dossier, Genre genre);

// Reads the orders, finds their team file (the one file of their folder
// whose team has their team's name; otherwise the manager picks it in the
// open dialog), opens its sheet and an entry filled from the orders, each
// footballer checked again against the team as it is now; the slots emptied
// are listed in one message. The save proposes the orders' own file.
void modifierOrdres(Tfenzbk& cadre, const QString& cheminOrdres);

}  // namespace zbk
