// Arranging the document windows of the frame.
#pragma once

class QMdiArea;

namespace zbk {

void cascade(QMdiArea& zone);
// Side by side, each the full height.
void mosaiqueVerticale(QMdiArea& zone);
// One above the other, each the full width.
void mosaiqueHorizontale(QMdiArea& zone);

}  // namespace zbk
