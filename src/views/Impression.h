// A document window on pages, for the printer or a PDF: the caption at the
// top of every page, then the sheet as the screen shows it (its labels, and
// its tables by their own painting, the column titles repeated on each page
// a table goes on to), or the report's lines wrapped at the page's width.
#pragma once

class QPagedPaintDevice;
class QWidget;

namespace zbk::vues {

// A team sheet, a match-team sheet or a report window.
bool imprimable(const QWidget* document);

// A4 portrait with 15 mm margins.
void miseEnPage(QPagedPaintDevice& pages);

// Draws the document on `pages`, from its first page; a pixel of the
// screen is a 96th of an inch on paper.
void imprimer(const QWidget& document, QPagedPaintDevice& pages);

}  // namespace zbk::vues
