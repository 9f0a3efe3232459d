#include "ChampNom.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <utility>

#include "platform/Texte.h"
#include "rules/NomsJoueurs.h"

namespace zbk {

namespace {

// Names are matched by their folded bytes: "|" before the whole name and
// before each of its words, so that "|" and what is typed is found exactly
// where a word begins.
const int RoleCle = Qt::UserRole + 1;

QString cle(std::string_view cp1252) {
  const std::string plie = plierNom(cp1252);
  QString c = QStringLiteral("|") + QString::fromLatin1(plie.data(), qsizetype(plie.size()));
  for (std::size_t p = 1; p < plie.size(); ++p) {
    const char avant = plie[p - 1];
    if ((avant == ' ' || avant == '-' || avant == '\t') && plie[p] != ' ' && plie[p] != '-')
      c += QStringLiteral("|") + QString::fromLatin1(plie.data() + p, qsizetype(plie.size() - p));
  }
  return c;
}

class CompleteurNoms : public QCompleter {
 public:
  using QCompleter::QCompleter;

  // The name itself goes into the field.
  QString pathFromIndex(const QModelIndex& index) const override {
    return index.data(Qt::DisplayRole).toString();
  }
  // What was typed, without the rest of a name written in by the field.
  QStringList splitPath(const QString& texte) const override {
    QString tape = texte;
    if (const auto* champ = qobject_cast<const QLineEdit*>(widget());
        champ && champ->hasSelectedText())
      tape = texte.left(champ->selectionStart());
    const std::string plie = plierNom(vers1252(tape.trimmed()));
    return {QStringLiteral("|") + QString::fromLatin1(plie.data(), qsizetype(plie.size()))};
  }
};

}  // namespace

ChampNom::ChampNom(std::function<std::vector<const TJoueur*>()> candidats, QWidget* parent)
    : QLineEdit(parent), candidats_(std::move(candidats)), noms_(new QStandardItemModel(this)) {
  setMaxLength(ShortString::Taille - 1);
  auto* liste = new CompleteurNoms(noms_, this);
  liste->setCompletionRole(RoleCle);
  liste->setFilterMode(Qt::MatchContains);
  liste->setCaseSensitivity(Qt::CaseSensitive);
  liste->setCompletionMode(QCompleter::PopupCompletion);
  liste->setMaxVisibleItems(NbEffectif);
  setCompleter(liste);
  // A name picked in the list is what the manager typed.
  connect(liste, qOverload<const QString&>(&QCompleter::activated), this,
          [this] { emit tape(text()); });
  connect(liste, qOverload<const QString&>(&QCompleter::highlighted), this,
          [this] { emit tape(text()); });
  connect(this, &QLineEdit::textEdited, this, [this](const QString& texte) {
    lister();
    completer(texte);
    emit tape(text());
  });
}

void ChampNom::montrer(const QString& texte) {
  if (text() == texte) return;
  QLineEdit::completer()->popup()->hide();
  setText(texte);
}

QStringList ChampNom::proposes() const {
  QStringList noms;
  const QCompleter* liste = QLineEdit::completer();
  auto* modele = liste->completionModel();
  for (int r = 0; r < modele->rowCount(); ++r)
    noms << modele->index(r, 0).data(Qt::DisplayRole).toString();
  return noms;
}

void ChampNom::keyPressEvent(QKeyEvent* evenement) {
  // The open list hands its keys straight to the field, past the window's
  // filters: Enter is told here, so that one Enter both takes the name and
  // goes on, list open or not.
  if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
    QLineEdit::completer()->popup()->hide();
    evenement->accept();
    emit entree();
    return;
  }
  const QString texte = evenement->text();
  ajoutTape_ = !texte.isEmpty() && texte.at(0).isPrint();
  QLineEdit::keyPressEvent(evenement);
  ajoutTape_ = false;
}

// The names the field may name now: the team's, or the eleven's for the taker.
void ChampNom::lister() {
  noms_->clear();
  for (const TJoueur* j : candidats_()) {
    auto* ligne = new QStandardItem(depuis1252(j->Nom.texte()));
    ligne->setData(cle(j->Nom.vue()), RoleCle);
    ligne->setEditable(false);
    noms_->appendRow(ligne);
  }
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
