// Document windows inside the frame's QMdiArea.
#pragma once

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace zbk {

// Puts `contenu` in a new document window of the area, shown at once:
// maximised when asked, else at the next place of a cascade; the windows
// already open stay as they are. Closing the window destroys it and its
// content.
QMdiSubWindow* ajouterDocument(QMdiArea& zone, QWidget* contenu, bool maximise);

// Closes the document window that holds `contenu` (or `contenu` itself when
// it stands alone), exactly as its close box would.
void fermerDocument(QWidget* contenu);

}  // namespace zbk
