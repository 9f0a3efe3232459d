// What the program keeps for the user alone: the drafts and the settings
// (the game master's address) are nobody else's business.
#pragma once

#include <QString>

namespace zbk {

// Creates the folder and each missing folder on its way 0700; folders that
// exist are left as they are. False when it is not a folder afterwards.
bool creerDossierPrive(const QString& dossier);

// New files of ours are created with this mode.
inline constexpr unsigned ModePrive = 0600;

}  // namespace zbk
