// The window designs name Windows fonts that Linux lacks. Without guidance
// fontconfig picks look-alikes by metrics (a calligraphic face for
// "Comic Sans MS", a proportional one for "Lucida Console"); name sound
// replacements instead, used only where the named family is missing.
#pragma once

namespace zbk {

void installerPolicesDeRemplacement();

}  // namespace zbk
