#include "ChampNom.h"

#include <QKeyEvent>
#include <utility>

#include "platform/Texte.h"
#include "rules/NomsJoueurs.h"

namespace zbk {

ChampNom::ChampNom(std::function<std::vector<const TJoueur*>()> candidats, QWidget* parent)
    : QLineEdit(parent), candidats_(std::move(candidats)) {
  setMaxLength(ShortString::Taille - 1);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& texte) {
    completer(texte);
    emit tape(text());
  });
}

void ChampNom::montrer(const QString& texte) {
  if (text() != texte) setText(texte);
}

void ChampNom::keyPressEvent(QKeyEvent* evenement) {
  const QString texte = evenement->text();
  ajoutTape_ = !texte.isEmpty() && texte.at(0).isPrint();
  QLineEdit::keyPressEvent(evenement);
  ajoutTape_ = false;
}

// As typed: the rest of the first name that begins so, selected.
void ChampNom::completer(const QString& tape) {
  if (!ajoutTape_ || tape.isEmpty() || cursorPosition() != tape.size()) return;
  const std::string plie = plierNom(vers1252(tape));
  for (const TJoueur* j : candidats_()) {
    const QString nom = depuis1252(j->Nom.texte());
    if (nom.size() > tape.size() && plierNom(j->Nom.vue()).starts_with(plie)) {
      setText(nom);
      setSelection(nom.size(), tape.size() - nom.size());
      return;
    }
  }
}

}  // namespace zbk
