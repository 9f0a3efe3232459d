// The frame's pictures, rendered to PNG at build time from the SVG files
// that are installed for the desktop.
#pragma once

#include <QIcon>

namespace zbk {

// The icon `nom` ("zoviv", "logo", "equipebtn"…) at every size
// rendered.
QIcon icone(const char* nom);

}  // namespace zbk
