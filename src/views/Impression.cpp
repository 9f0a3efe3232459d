#include "Impression.h"

#include <QLabel>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "CRLect.h"
#include "TableauDessin.h"
#include "VisuaJ.h"
#include "platform/Controles.h"
#include "visua.h"

namespace zbk::vues {

namespace {

constexpr double PixelsParPouce = 96.0;
constexpr int Interligne = 6;

// The pages one after the other, each headed by the document's caption and
// its number, in units of a screen pixel.
class Pages {
 public:
  Pages(QPagedPaintDevice& pages, const QString& legende)
      : device_(pages), p_(&pages), legende_(legende) {
    const double echelle = pages.logicalDpiY() / PixelsParPouce;
    p_.scale(echelle, echelle);
    const QRect utile = pages.pageLayout().paintRectPixels(pages.logicalDpiY());
    taille_ = QSize(int(utile.width() / echelle), int(utile.height() / echelle));
    commencer();
  }

  QPainter& peintre() { return p_; }
  int largeur() const { return taille_.width(); }
  // Where the next thing goes, and the room left under it.
  int y() const { return y_; }
  int reste() const { return taille_.height() - y_; }
  // Nothing drawn on this page yet but its caption.
  bool neuve() const { return y_ == debutPage_; }
  void avancer(int dy) { y_ += dy; }
  void suivante() {
    device_.newPage();
    commencer();
  }

 private:
  void commencer() {
    ++numero_;
    p_.save();
    const QFont titre =
        ui::police(QStringLiteral("Lucida Sans Unicode"), 13, QFont::SansSerif, ui::Gras);
    p_.setFont(titre);
    p_.setPen(QColor(ui::Noir));
    const int h = QFontMetrics(titre).height();
    p_.drawText(QRect(0, 0, largeur(), h), Qt::AlignLeft | Qt::AlignVCenter, legende_);
    p_.drawText(QRect(0, 0, largeur(), h), Qt::AlignRight | Qt::AlignVCenter,
                QString::number(numero_));
    p_.drawLine(0, h + 2, largeur(), h + 2);
    p_.restore();
    y_ = debutPage_ = h + 2 * Interligne;
  }

  QPagedPaintDevice& device_;
  QPainter p_;
  QString legende_;
  QSize taille_;
  int y_ = 0;
  int debutPage_ = 0;
  int numero_ = 0;
};

// What a sheet places, from the top: labels and tables.
struct Element {
  const QWidget* controle;
  QRect place;  // in the sheet's panel
};

std::vector<Element> elementsFeuille(const QWidget& feuille) {
  std::vector<Element> e;
  for (const QWidget* w : feuille.findChildren<QWidget*>()) {
    const bool montre = qobject_cast<const QLabel*>(w) || qobject_cast<const TableauDessin*>(w);
    if (montre && !w->isHidden()) e.push_back({w, w->geometry()});
  }
  std::stable_sort(e.begin(), e.end(),
                   [](const Element& a, const Element& b) { return a.place.y() < b.place.y(); });
  return e;
}

// A label as the screen draws it; the yellow team name, unreadable on white
// paper, in black.
void dessinerEtiquette(QPainter& p, const QLabel& l, QPoint ou) {
  QRgb couleur = ui::couleurTexte(&l);
  if (couleur == ui::Jaune) couleur = ui::Noir;
  p.save();
  p.setFont(l.font());
  p.setPen(QColor(couleur));
  p.drawText(QRect(ou, l.size()), int(l.alignment()) | Qt::TextSingleLine | Qt::TextDontClip,
             l.text());
  p.restore();
}

// The rows that fit on each page, the titles over each part. On a page too
// small for the titles and one row, one row all the same, cut at the page's
// edge: more pages would be no larger.
void dessinerTableau(Pages& pages, const TableauDessin& t, int x, int& decalage) {
  const int n = t.nombreRangees();
  for (int premiere = 0; premiere < n;) {
    int fin = premiere;
    while (fin < n && t.hauteur(premiere, fin + 1) <= pages.reste()) ++fin;
    if (fin == premiere && pages.neuve()) fin = premiere + 1;
    if (fin == premiere) {
      pages.suivante();
      decalage = pages.y();
      continue;
    }
    pages.peintre().save();
    pages.peintre().translate(x, pages.y());
    t.dessiner(pages.peintre(), premiere, fin);
    pages.peintre().restore();
    pages.avancer(t.hauteur(premiere, fin));
    premiere = fin;
  }
}

void imprimerFeuille(const QWidget& feuille, Pages& pages) {
  const std::vector<Element> elements = elementsFeuille(feuille);
  if (elements.empty()) return;
  // The sheet's places, moved up so that its first text is under the caption.
  const int haut = elements.front().place.y();
  const int debut = pages.y();
  int decalage = debut;
  for (const Element& e : elements) {
    const int y = decalage + e.place.y() - haut;
    if (y + e.place.height() > pages.y() + pages.reste() &&
        !qobject_cast<const TableauDessin*>(e.controle)) {
      pages.suivante();
      decalage = pages.y() - (e.place.y() - haut);
    }
    if (const auto* t = qobject_cast<const TableauDessin*>(e.controle)) {
      pages.avancer(std::max(0, decalage + e.place.y() - haut - pages.y()));
      const int avant = pages.y();
      dessinerTableau(pages, *t, e.place.x(), decalage);
      // What follows the table moves with where the table ended.
      decalage += pages.y() - avant - e.place.height();
    } else {
      dessinerEtiquette(pages.peintre(), static_cast<const QLabel&>(*e.controle),
                        QPoint(e.place.x(), decalage + e.place.y() - haut));
      pages.avancer(std::max(0, decalage + e.place.bottom() - haut - pages.y()));
    }
  }
}

void imprimerRapport(const TCR& rapport, Pages& pages) {
  const QPlainTextEdit& memo = *rapport.findChild<QPlainTextEdit*>(QStringLiteral("Memo"));
  const QFont police = memo.font();
  const QFontMetrics mesure(police);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTabStopDistance(8 * mesure.horizontalAdvance(u' '));
  for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next()) {
    QTextLayout mise(b.text(), police);
    mise.setTextOption(option);
    mise.beginLayout();
    for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine())
      l.setLineWidth(pages.largeur());
    mise.endLayout();
    for (int k = 0; k < mise.lineCount(); ++k) {
      const QTextLine l = mise.lineAt(k);
      if (l.height() > pages.reste()) pages.suivante();
      pages.peintre().setPen(QColor(ui::Noir));
      l.draw(&pages.peintre(), QPointF(0, pages.y() - l.y()));
      pages.avancer(int(std::ceil(l.height())));
    }
  }
}

}  // namespace

bool imprimable(const QWidget* document) {
  return qobject_cast<const TVisualisation*>(document) ||
         qobject_cast<const TVisuaJournee*>(document) || qobject_cast<const TCR*>(document);
}

void miseEnPage(QPagedPaintDevice& pages) {
  pages.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

void imprimer(const QWidget& document, QPagedPaintDevice& device) {
  Pages pages(device, document.windowTitle());
  if (const auto* rapport = qobject_cast<const TCR*>(&document))
    imprimerRapport(*rapport, pages);
  else
    imprimerFeuille(document, pages);
}

}  // namespace zbk::vues
