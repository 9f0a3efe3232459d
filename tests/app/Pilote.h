// For tests of the whole program as a process: when the environment names a
// script (ZOVIV_PILOTE), the dialogs are answered from it and its actions are
// played on the real windows, one per turn of the event loop. Without that
// variable nothing of this runs.
#pragma once

#include <QString>

namespace zbk {

// Reads the script and starts playing it; false (with a line on standard
// error) when it cannot be read.
bool lancerPilote(const QString& script);

}  // namespace zbk
