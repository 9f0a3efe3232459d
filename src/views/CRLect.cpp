#include "CRLect.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <string_view>

#include "BarreRecherche.h"
#include "Ressources.h"
#include "formats/CompteRendu.h"
#include "platform/Controles.h"
#include "platform/NomSysteme.h"
#include "platform/Reglages.h"

namespace zbk {

using namespace ui;
using namespace vues;

namespace {

constexpr int LignesVides = 100;
constexpr QSize TailleDefaut(600, 420);
constexpr int TailleMin = 6;
constexpr int TailleMax = 48;
const QString CleTaille = QStringLiteral("compteRendu/taillePolice");

// A line is laid out and drawn whole: one of megabytes would freeze the
// window for seconds at every resize. Longer lines are kept in pieces of at
// most this many bytes, each wrapping at the window's edge on its own.
constexpr std::size_t LongueurMorceau = 4096;
// A piece marked so follows the previous one on the same line of the report.
constexpr int Suite = 1;

bool finitParCr(const QString& chemin) {
  return chemin.endsWith(u"cr", Qt::CaseInsensitive);
}

// Where the line that starts at `debut` ends, and where the next one starts:
// after a CR LF, a lone CR or a lone LF. The search stops at `borne`.
std::pair<std::size_t, std::size_t> finDeLigne(std::string_view texte, std::size_t debut,
                                               std::size_t borne = std::string_view::npos) {
  const std::size_t fin = prochaineFinDeLigne(texte.substr(0, borne), debut);
  const bool crlf = texte.substr(fin).starts_with("\r\n");
  return {fin, fin + (crlf ? 2 : 1)};
}

bool lignesCourtes(std::string_view texte) {
  for (std::size_t debut = 0; debut <= texte.size();) {
    // A long line is told by its first bytes, not looked at to its end.
    const auto [fin, suivante] = finDeLigne(texte, debut, debut + LongueurMorceau + 1);
    if (fin - debut > LongueurMorceau) return false;
    debut = suivante;
  }
  return true;
}

// The bytes of the next piece of `ligne`: a whole character, and after a
// blank when one is near the limit, so that the break looks like a wrap.
std::size_t morceau(std::string_view ligne) {
  if (ligne.size() <= LongueurMorceau) return ligne.size();
  std::size_t n = LongueurMorceau;
  while ((static_cast<unsigned char>(ligne[n]) & 0xC0) == 0x80) --n;
  const std::size_t blanc = ligne.find_last_of(" \t", n - 1);
  if (blanc != std::string_view::npos && blanc >= n - LongueurMorceau / 8) return blanc + 1;
  return n;
}

// The text area of a report: copying leaves out the breaks between pieces.
class MemoRapport : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

  // Added to the context menu.
  QAction* rechercher = nullptr;
  // Ctrl and the wheel change the size as Ctrl++ and Ctrl+- do.
  std::function<void(int)> zoom;

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override {
    std::unique_ptr<QMenu> menu(createStandardContextMenu(e->pos()));
    if (rechercher) {
      menu->addSeparator();
      menu->addAction(rechercher);
    }
    menu->exec(e->globalPos());
  }
  void wheelEvent(QWheelEvent* e) override {
    if (zoom && (e->modifiers() & Qt::ControlModifier)) {
      if (const int d = e->angleDelta().y(); d != 0) zoom(d > 0 ? 1 : -1);
      e->accept();
      return;
    }
    QPlainTextEdit::wheelEvent(e);
  }

  QMimeData* createMimeDataFromSelection() const override {
    const QTextCursor c = textCursor();
    QTextBlock b = document()->findBlock(c.selectionStart()).next();
    while (b.isValid() && b.position() <= c.selectionEnd() && b.userState() != Suite) b = b.next();
    if (!b.isValid() || b.position() > c.selectionEnd())
      return QPlainTextEdit::createMimeDataFromSelection();
    auto* donnees = new QMimeData;
    donnees->setText(sansCoutures(c));
    return donnees;
  }

 private:
  // The selection as plain text, each line of the report whole.
  QString sansCoutures(const QTextCursor& c) const {
    const QString choisi = c.selectedText();
    const int debut = c.selectionStart();
    QString texte;
    texte.reserve(choisi.size());
    qsizetype pris = 0;
    for (QTextBlock b = document()->findBlock(debut).next();
         b.isValid() && b.position() <= c.selectionEnd(); b = b.next()) {
      const qsizetype separateur = b.position() - 1 - debut;
      texte += QStringView(choisi).mid(pris, separateur - pris);
      if (b.userState() != Suite) texte += u'\n';
      pris = separateur + 1;
    }
    texte += QStringView(choisi).mid(pris);
    return texte.replace(QChar::Nbsp, u' ');
  }
};

// Fills a document with text decoded from UTF-8 in lots of bounded size, so
// that the report's text is never held whole beside the document's.
class Remplissage {
 public:
  explicit Remplissage(QTextDocument* document)
      : curseur(document), lot(TailleLot, Qt::Uninitialized), sortie(lot.data()) {
    curseur.beginEditBlock();
  }
  ~Remplissage() {
    vider();
    curseur.endEditBlock();
  }
  // `utf8`: whole characters, at most a piece.
  void ecrire(std::string_view utf8) {
    if (ecrit() + static_cast<qsizetype>(utf8.size()) + 1 > TailleLot) vider();
    sortie = decodeur.appendToBuffer(sortie, QByteArrayView(utf8.data(), ssize(utf8)));
  }
  void aLaLigne() { *sortie++ = u'\n'; }
  // Where the next character goes in the document.
  qsizetype position() const { return avant + ecrit(); }

 private:
  static constexpr qsizetype TailleLot = qsizetype{1} << 20;
  qsizetype ecrit() const { return sortie - lot.constData(); }
  void vider() {
    curseur.insertText(QString(lot.constData(), ecrit()));
    avant += ecrit();
    sortie = lot.data();
  }

  QTextCursor curseur;
  QStringDecoder decodeur{QStringDecoder::Utf8};
  QString lot;
  QChar* sortie;
  qsizetype avant = 0;
};

// Every line end becomes one break, and a line longer than a piece is cut
// into pieces; gives where each piece that goes on the line before starts.
std::vector<qsizetype> remplir(QTextDocument* document, std::string_view texte) {
  std::vector<qsizetype> suites;
  Remplissage remplissage(document);
  for (std::size_t debut = 0; debut <= texte.size();) {
    const auto [fin, suivante] = finDeLigne(texte, debut);
    std::string_view ligne = texte.substr(debut, fin - debut);
    while (true) {
      const std::size_t n = morceau(ligne);
      remplissage.ecrire(ligne.substr(0, n));
      ligne.remove_prefix(n);
      if (ligne.empty()) break;
      remplissage.aLaLigne();
      suites.push_back(remplissage.position());
    }
    if (fin < texte.size()) remplissage.aLaLigne();
    debut = suivante;
  }
  return suites;
}

// A line of the report longer than a piece goes on in blocks marked `Suite`.
void remplirParMorceaux(QPlainTextEdit* memo, std::string&& octets) {
  memo->setPlainText(QString());
  QTextDocument* document = memo->document();
  const bool annulation = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  const std::vector<qsizetype> suites = remplir(document, octets);
  document->setUndoRedoEnabled(annulation);
  std::string().swap(octets);
  for (const qsizetype position : suites)
    document->findBlock(static_cast<int>(position)).setUserState(Suite);
  memo->moveCursor(QTextCursor::Start);
}

}  // namespace

TCR::TCR(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CR"));
  setWindowTitle(QStringLiteral("CR"));
  setWindowIcon(iconeVue(QStringLiteral("CRLect")));
  setAttribute(Qt::WA_DeleteOnClose);
  Memo = new MemoRapport(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  QPalette p = Memo->palette();
  p.setColor(QPalette::Text, QColor(Noir));
  Memo->setPalette(p);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo->setPlainText(QString(LignesVides - 1, u'\n'));
  barre_ = new vues::BarreRecherche(Memo, this);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  disposition->addWidget(Memo);
  disposition->addWidget(barre_);
  creerCommandes();
  changerTaille(reglages()->value(CleTaille, TailleParDefaut).toInt());
  resize(TailleDefaut);
}

// Each command is the window's: it works wherever the focus is inside it.
void TCR::creerCommandes() {
  const auto commande = [this](const char* nom, const QString& texte, QList<QKeySequence> touches,
                               auto action) {
    auto* a = new QAction(texte, this);
    a->setObjectName(QLatin1String(nom));
    a->setShortcuts(touches);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, action);
    addAction(a);
    return a;
  };
  static_cast<MemoRapport*>(Memo)->rechercher =
      commande("Rechercher", tr("Rechercher…"), {QKeySequence::Find}, [this] { barre_->ouvrir(); });
  commande("RechercherSuivant", tr("Suivant"), {QKeySequence(Qt::Key_F3)},
           [this] { barre_->suivante(); });
  commande("RechercherPrecedent", tr("Précédent"), {QKeySequence(Qt::SHIFT | Qt::Key_F3)},
           [this] { barre_->precedente(); });
  commande("Agrandir", tr("Agrandir le texte"),
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
           [this] { changerTaille(taillePolice() + 1); });
  commande("Reduire", tr("Réduire le texte"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
           [this] { changerTaille(taillePolice() - 1); });
  commande("TailleNormale", tr("Taille normale du texte"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
           [this] { changerTaille(TailleParDefaut); });
  static_cast<MemoRapport*>(Memo)->zoom = [this](int pas) { changerTaille(taillePolice() + pas); };
}

int TCR::taillePolice() const {
  return Memo->font().pixelSize();
}

void TCR::changerTaille(int pixels) {
  pixels = std::clamp(pixels, TailleMin, TailleMax);
  Memo->setFont(police(QStringLiteral("Courier New"), pixels, QFont::TypeWriter));
  // Reports align their columns with tabs every eight characters.
  Memo->setTabStopDistance(8 * Memo->fontMetrics().horizontalAdvance(u' '));
  const auto r = reglages();
  if (r->value(CleTaille, TailleParDefaut).toInt() != pixels) r->setValue(CleTaille, pixels);
}

void TCR::Charge(const QString& chemin) {
  if (!finitParCr(chemin)) return;
#ifdef __GLIBC__
  // A report's bytes, their conversions and the document's text, which grows
  // by copies, are as large as the report: inside the heap each would stay
  // with the process once freed. Blocks of a mebibyte or more are mapped on
  // their own and given back at once.
  static const int grandsBlocsAPart = ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
  Q_UNUSED(grandsBlocsAPart);
#endif
  std::string texte = compteRenduEnUtf8(lireCompteRendu(cheminSysteme(chemin)));
  if (lignesCourtes(texte))
    Memo->setPlainText(QString::fromStdString(finsDeLigne(texte, "\n")));
  else
    remplirParMorceaux(Memo, std::move(texte));
  Memo->setReadOnly(true);
  // Read-only, the text still takes the keyboard: arrows, Home/End, pages,
  // selection with Shift, copy.
  Memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QSize TCR::sizeHint() const {
  return TailleDefaut;
}

}  // namespace zbk
