// The files last opened or saved, most recent first, kept in the settings.
#pragma once

#include <QStringList>

namespace zbk {

inline constexpr int NombreFichiersRecents = 8;

// Puts the file (made absolute) first in the list, once, and keeps the
// eight most recent.
void noterFichierRecent(const QString& chemin);
QStringList fichiersRecents();
void retirerFichierRecent(const QString& chemin);
void effacerFichiersRecents();

}  // namespace zbk
