/*
 * A find bar over a QPlainTextEdit that matches typed text ignoring case and accents. Matching
 * goes through a folding table built once for every UTF-16 unit. chercher indexes the document
 * once, asks the chercheur for the sorted start offsets in trouvees_, and moves to the first match
 * at or after depart_. The index is forgotten whenever the document changes. aller moves the
 * editor's cursor, and montrerCourante shows "rank/total" and calls surligner. surligner paints
 * only the matches in view and repaints on scroll and resize. courante_ is the current rank or -1,
 * and longueur_ is the pattern length. fermer selects the current match in the editor and clears
 * the highlights.
 */
#include "BarreRecherche.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>
#include <algorithm>
#include <memory>

namespace zbk::vues {

namespace {

// Background of every match in view; the next colour marks the current match.
constexpr QRgb FondTrouvee = qRgb(255, 240, 120);
constexpr QRgb FondCourante = qRgb(255, 150, 50);

Pliage construirePliage() {
  Pliage p{};
  for (std::size_t u = 0; u < p.size(); ++u) {
    QChar c(static_cast<char16_t>(u));
    // Only canonical decompositions give up their accent; other tagged characters keep themselves.
    if (!c.isSurrogate() && c.decompositionTag() == QChar::Canonical) {
      // "é" is "e" and an accent: keep the letter.
      const QChar base = c.decomposition().front();
      if (!base.isSurrogate() && base.isLetter()) c = base;
    }
    const QChar plie = c.toCaseFolded();
    // Surrogates, and folds that would yield a surrogate, map to themselves, so each unit maps to
    // exactly one unit and match lengths equal pattern lengths.
    p[u] = plie.isSurrogate() ? static_cast<char16_t>(u) : plie.unicode();
  }
  // Typographic apostrophes and spaces count as their plain forms.
  p[0x2019] = u'\'';
  p[0x00A0] = u' ';
  // The paragraph separator, which the raw document text uses between paragraphs, folds to a
  // newline.
  p[0x2029] = u'\n';
  return p;
}

QToolButton* boutonBarre(QWidget* parent, const QString& nom, const QString& texte,
                         const QString& conseil) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nom);
  b->setText(texte);
  b->setToolTip(conseil);
  b->setAutoRaise(true);
  // Clicking a button leaves focus in the field, so Escape and Enter keep reaching the event
  // filter.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

const Pliage& pliageSansCasseNiAccents() {
  // Built on first call and kept for the program's life; chercheur_ is built on this same table.
  static const std::unique_ptr<const Pliage> p = std::make_unique<const Pliage>(construirePliage());
  return *p;
}

BarreRecherche::BarreRecherche(QPlainTextEdit* memo, QWidget* parent)
    : QWidget(parent),
      memo_(memo),
      vue_(memo->viewport()),
      champ_(new QLineEdit(this)),
      compte_(new QLabel(this)),
      chercheur_(pliageSansCasseNiAccents()) {
  setObjectName(QStringLiteral("BarreRecherche"));
  champ_->setObjectName(QStringLiteral("Recherche"));
  champ_->setPlaceholderText(tr("Rechercher"));
  champ_->setClearButtonEnabled(true);
  // The field's filter catches Escape and Enter; the viewport's filter, installed below, catches
  // resizes.
  champ_->installEventFilter(this);
  compte_->setObjectName(QStringLiteral("NbTrouvees"));
  // Wide enough for two six-digit numbers, so the label does not change width as counts grow.
  compte_->setMinimumWidth(
      compte_->fontMetrics().horizontalAdvance(QStringLiteral("000000/000000")));
  auto* precedent = boutonBarre(this, QStringLiteral("Precedente"), QStringLiteral("▲"),
                                tr("Précédent (Maj+F3)"));
  auto* suivant =
      boutonBarre(this, QStringLiteral("Suivante"), QStringLiteral("▼"), tr("Suivant (F3)"));
  auto* ferme = boutonBarre(this, QStringLiteral("FermerRecherche"), QStringLiteral("✕"),
                            tr("Fermer (Échap)"));
  auto* ligne = new QHBoxLayout(this);
  ligne->setContentsMargins(4, 2, 4, 2);
  ligne->addWidget(champ_, 1);
  ligne->addWidget(compte_);
  ligne->addWidget(precedent);
  ligne->addWidget(suivant);
  ligne->addWidget(ferme);
  connect(champ_, &QLineEdit::textChanged, this, &BarreRecherche::chercher);
  connect(precedent, &QToolButton::clicked, this, &BarreRecherche::precedente);
  connect(suivant, &QToolButton::clicked, this, &BarreRecherche::suivante);
  connect(ferme, &QToolButton::clicked, this, &BarreRecherche::fermer);
  // The text changes once, when the report is loaded: found again then.
  connect(memo_->document(), &QTextDocument::contentsChanged, this, [this] {
    // Forgetting the index makes the next chercher rebuild it; while the bar is hidden, searching
    // waits for the next opening.
    chercheur_.oublier();
    if (isVisible()) chercher();
  });
  // Scrolling changes which matches are in view, so the highlights are redone.
  connect(memo_->verticalScrollBar(), &QScrollBar::valueChanged, this, &BarreRecherche::surligner);
  vue_->installEventFilter(this);
  hide();
}

void BarreRecherche::ouvrir() {
  const QTextCursor c = memo_->textCursor();
  // The search starts at the selection's start, so the first match shown is at or after the
  // cursor.
  depart_ = c.selectionStart();
  const QString choisi = c.selectedText();
  show();
  // A selection spanning paragraphs contains separators and is not taken as the pattern.
  if (!choisi.isEmpty() && !choisi.contains(QChar::ParagraphSeparator)) champ_->setText(choisi);
  champ_->selectAll();
  champ_->setFocus(Qt::ShortcutFocusReason);
  if (!champ_->text().isEmpty()) chercher();
}

void BarreRecherche::fermer() {
  // The current match becomes the editor's selection, so closing leaves the found text selected.
  if (courante_ >= 0) {
    QTextCursor c = memo_->textCursor();
    c.setPosition(static_cast<int>(trouvees_[std::size_t(courante_)]));
    c.setPosition(c.position() + longueur_, QTextCursor::KeepAnchor);
    memo_->setTextCursor(c);
  }
  hide();
  // surligner returns early while hidden, so the cleared highlights do not come back on scroll.
  memo_->setExtraSelections({});
  memo_->setFocus(Qt::OtherFocusReason);
}

void BarreRecherche::suivante() {
  if (isHidden()) ouvrir();
  // Wraps from last to first. For example, with 3 matches, rank 2 goes to 0, and no current match
  // (-1) goes to 0.
  if (!trouvees_.empty()) aller((courante_ + 1) % long(trouvees_.size()));
}

void BarreRecherche::precedente() {
  if (isHidden()) ouvrir();
  const long n = long(trouvees_.size());
  // n is added before the modulo so that rank 0 wraps to the last: with 3 matches, 0 goes to 2.
  if (n > 0) aller((courante_ - 1 + n) % n);
}

void BarreRecherche::indexer() {
  if (chercheur_.indexe()) return;
  const QString texte = memo_->document()->toRawText();
  // Views the QString's UTF-16 buffer without copying it; texte lives until the call returns.
  chercheur_.indexer(std::u16string_view(reinterpret_cast<const char16_t*>(texte.utf16()),
                                         std::size_t(texte.size())));
}

void BarreRecherche::chercher() {
  const QString motif = champ_->text();
  indexer();
  trouvees_ = chercheur_.trouver(std::u16string_view(
      reinterpret_cast<const char16_t*>(motif.utf16()), std::size_t(motif.size())));
  // The pattern's length in UTF-16 units, used as the span of every highlighted match.
  longueur_ = int(motif.size());
  courante_ = -1;
  // A negative rank means no match is current; the count then shows 0 before the total.
  const long premiere = premiereDepuis(trouvees_, std::size_t(depart_));
  if (premiere >= 0)
    aller(premiere);
  else
    montrerCourante();
}

void BarreRecherche::aller(long rang) {
  courante_ = rang;
  // depart_ follows the current match, so editing the pattern searches on from here.
  depart_ = int(trouvees_[std::size_t(rang)]);
  QTextCursor c = memo_->textCursor();
  c.setPosition(depart_);
  memo_->setTextCursor(c);
  // Brought into view in the middle, unless already in view.
  const QRect place = memo_->cursorRect();
  // Centring happens only when the cursor is out of view, so matches already visible cause no
  // scroll jump.
  if (!memo_->viewport()->rect().contains(place)) memo_->centerCursor();
  montrerCourante();
}

void BarreRecherche::montrerCourante() {
  if (champ_->text().isEmpty())
    compte_->clear();
  else
    compte_->setText(QStringLiteral("%1/%2").arg(courante_ + 1).arg(trouvees_.size()));
  surligner();
}

// Only what is in view: a search may find a million occurrences.
void BarreRecherche::surligner() {
  if (isHidden()) return;
  QList<QTextEdit::ExtraSelection> marques;
  if (trouvees_.empty()) {
    memo_->setExtraSelections(marques);
    return;
  }
  const QRect vue = memo_->viewport()->rect();
  // Whole blocks are taken, so partly visible paragraphs at the top and bottom are covered.
  const int debut = memo_->cursorForPosition(vue.topLeft()).block().position();
  const QTextBlock dernier = memo_->cursorForPosition(vue.bottomRight()).block();
  const int fin = dernier.position() + dernier.length();
  auto i = std::lower_bound(trouvees_.begin(), trouvees_.end(),
                            std::uint32_t(std::max(0, debut - longueur_)));
  // Relies on trouvees_ being sorted: the loop stops at the first match past the last visible
  // block.
  for (; i != trouvees_.end() && int(*i) < fin; ++i) {
    QTextEdit::ExtraSelection m;
    m.cursor = QTextCursor(memo_->document());
    m.cursor.setPosition(int(*i));
    m.cursor.setPosition(int(*i) + longueur_, QTextCursor::KeepAnchor);
    // Compares this match's rank in trouvees_ with the current one.
    const bool courante = courante_ >= 0 && i - trouvees_.begin() == courante_;
    m.format.setBackground(QColor(courante ? FondCourante : FondTrouvee));
    marques << m;
  }
  memo_->setExtraSelections(marques);
}

bool BarreRecherche::eventFilter(QObject* objet, QEvent* e) {
  // A resize shows more or fewer lines; the event is still passed on below.
  if (objet == vue_ && e->type() == QEvent::Resize) surligner();
  if (objet != champ_ || e->type() != QEvent::KeyPress) return QWidget::eventFilter(objet, e);
  const auto* touche = static_cast<QKeyEvent*>(e);
  switch (touche->key()) {
    case Qt::Key_Escape: fermer(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Shift+Enter goes back; plain Enter goes forward.
      if (touche->modifiers() & Qt::ShiftModifier)
        precedente();
      else
        suivante();
      return true;
    default: return QWidget::eventFilter(objet, e);
  }
}

}  // namespace zbk::vues
