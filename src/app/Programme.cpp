#include "Programme.h"

#include <QApplication>

#include "platform/Langue.h"
#include "platform/Polices.h"
#include "zbk/Version.h"

namespace zbk {

void preparerProgramme(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("zoviv"));
  // The task bar takes the title "Zembak Arena Util" from the desktop entry.
  // No display name: X11 and Wayland append it to every caption
  // ("Création Equipe — Zembak Arena Util").
  QApplication::setDesktopFileName(QLatin1String(IdApplication));
  installerPolicesDeRemplacement();
  installerLangue(application);
}

}  // namespace zbk
