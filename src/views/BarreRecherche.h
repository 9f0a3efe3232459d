// The find bar of a report window: what is typed is found as it is typed,
// case and accents ignored, every occurrence in view highlighted and the
// current one brought into view; "n/N" tells where it stands.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "Chercheur.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zbk::vues {

// Lower case without accents, one UTF-16 unit for one.
const Pliage& pliageSansCasseNiAccents();

class BarreRecherche : public QWidget {
  Q_OBJECT

 public:
  // Searches `memo`'s text; hidden until opened.
  BarreRecherche(QPlainTextEdit* memo, QWidget* parent);

  // Shown with the focus in its field; a selection on one line of the memo
  // becomes the text searched.
  void ouvrir();
  // Escape: hidden, the current occurrence left selected in the memo.
  void fermer();
  // F3 and Shift+F3 (Enter and Shift+Enter in the field): round the text.
  void suivante();
  void precedente();

  // Where the occurrences start in the memo's document, and which one is
  // current (-1: none).
  const std::vector<std::uint32_t>& trouvees() const { return trouvees_; }
  long courante() const { return courante_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void chercher();
  void aller(long rang);
  void montrerCourante();
  void surligner();
  void indexer();

  QPlainTextEdit* memo_;
  // Kept apart: its events still come while the memo is being destroyed.
  QWidget* vue_;
  QLineEdit* champ_;
  QLabel* compte_;
  Chercheur chercheur_;
  std::vector<std::uint32_t> trouvees_;
  int longueur_ = 0;
  long courante_ = -1;
  // Where a new search starts: the memo's cursor when the bar opened, then
  // the occurrence last reached.
  int depart_ = 0;
};

}  // namespace zbk::vues
