// Where the dialogs start: each kind of document remembers the folder last
// used for it; the orders are proposed beside their team file.
#pragma once

#include <QDate>
#include <QString>

#include "formats/Chargeur.h"

namespace zbk {

// The last folder used for that kind when it still exists, else `defaut`
// when it exists, else the home folder.
QString dossierOuverture(Genre genre, const QString& defaut);
// Keeps the folder of `chemin` as the one of `genre`.
void noterDossier(Genre genre, const QString& chemin);

// "<folder of the team file>/<its name without extension>-AAAA-MM-JJ.ord";
// empty when there is no team file.
QString nomOrdresPropose(const QString& cheminEquipe, const QDate& jour);

}  // namespace zbk
