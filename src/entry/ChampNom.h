// The name field of the entry: what the manager types, completed on the
// names it may name. The rest of the first name that begins so is written
// in, selected, so that the next character replaces it.
#pragma once

#include <QLineEdit>
#include <functional>
#include <vector>

#include "formats/Records.h"

namespace zbk {

class ChampNom : public QLineEdit {
  Q_OBJECT
 public:
  // `candidats`: the footballers the field may name at this moment.
  ChampNom(std::function<std::vector<const TJoueur*>()> candidats, QWidget* parent = nullptr);

  // Shows what the entry holds, unless the field already says it.
  void montrer(const QString& texte);

 signals:
  // The text as the manager left it, completion included.
  void tape(const QString& texte);

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  void completer(const QString& tape);

  std::function<std::vector<const TJoueur*>()> candidats_;
  // The last key wrote a character: completion may follow.
  bool ajoutTape_ = false;
};

}  // namespace zbk
