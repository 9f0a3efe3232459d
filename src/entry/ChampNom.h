// The name field of the entry: what the manager types, completed on the
// names it may name. The rest of the first name that begins so is written
// in, selected, so that the next character replaces it; and every name one
// of whose words begins so (case and accents aside) is listed below the
// field, to be picked with the arrows or the mouse.
#pragma once

#include <QLineEdit>
#include <functional>
#include <vector>

#include "formats/Records.h"

class QStandardItemModel;

namespace zbk {

class ChampNom : public QLineEdit {
  Q_OBJECT
 public:
  // `candidats`: the footballers the field may name at this moment.
  ChampNom(std::function<std::vector<const TJoueur*>()> candidats, QWidget* parent = nullptr);

  // Shows what the entry holds, unless the field already says it.
  void montrer(const QString& texte);
  // The names listed for what is typed.
  QStringList proposes() const;

 signals:
  // The text as the manager left it, completion included.
  void tape(const QString& texte);
  // Enter or Return, whether the list of names was open or not.
  void entree();

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  void completer(const QString& tape);
  void lister();

  std::function<std::vector<const TJoueur*>()> candidats_;
  QStandardItemModel* noms_;
  // The last key wrote a character: completion may follow.
  bool ajoutTape_ = false;
};

}  // namespace zbk
