// What a screen reader gets of a TableauDessin: a table with its column
// titles, row heads and each cell's text, and the keyboard's cell as focus.
#pragma once

class QWidget;

namespace zbk::vues {

// Lets Qt's accessibility find the tables' interface; once is enough.
void installerAccessibilite();
// The keyboard's cell moved: tells an active screen reader.
void signalerFocus(QWidget* tableau, int rangee, int colonne);

}  // namespace zbk::vues
