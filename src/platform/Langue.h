// The program speaks French whatever the system's language: Qt's own texts
// (dialog buttons, the file dialogs) too.
#pragma once

class QCoreApplication;

namespace zbk {

void installerFrancais(QCoreApplication& application);

}  // namespace zbk
