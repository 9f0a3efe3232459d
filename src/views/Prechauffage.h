// The sheets' fonts made ready while the program waits for the manager.
#pragma once

namespace zbk::vues {

// Loads the fonts the sheets draw with and the glyphs of their usual text,
// so that the first sheet opened does not pay for finding them. Meant for an
// idle moment after the frame is on screen; calling it again costs little.
void prechaufferPolices();

}  // namespace zbk::vues
