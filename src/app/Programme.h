// What the program sets on its application object before any window.
#pragma once

class QApplication;

namespace zbk {

void preparerProgramme(QApplication& application);

}  // namespace zbk
