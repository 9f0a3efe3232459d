// Where the drafts of unfinished entries are kept: one file per team file in
// the user's data folder, written atomically like the orders. The store
// deals in images; what an image holds is the entry's business.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zbk::brouillons {

using Image = std::vector<std::uint8_t>;

// No draft is ever this large; a larger file is not read.
inline constexpr qint64 TailleMax = 64 * 1024;

// The drafts' folder, inside the application's data folder.
QString dossier();
// The usual draft of a team file, named after its canonical path: the same
// team reached through a link or a relative name has the same draft.
QString cheminPour(const QString& cheminEquipe);

// A draft this program holds: while the object lives, no other program
// offers it, deletes it or writes it. The hold is an advisory lock on a file
// beside the draft, which the system lets go with the process: a crash frees
// it. Entries of one program on one team share the same draft.
class Prise {
 public:
  Prise() = default;
  Prise(Prise&& autre) noexcept;
  Prise& operator=(Prise&& autre) noexcept;
  ~Prise();

  const QString& chemin() const { return chemin_; }
  // The team's usual draft is another program's: this one is a draft of its
  // own beside it, which it starts without offering anything.
  bool ailleurs() const { return ailleurs_; }

 private:
  friend Prise prendre(const QString&, const QStringList&);
  void lacher();
  QString chemin_;
  bool ailleurs_ = false;
  bool tenue_ = false;
};

// The draft for an entry of that team starting: the usual one unless another
// program holds it, else the first free one beside it, never one that
// another start left (offered at start-up instead) unless it is among
// `reprises`, drafts the manager already took back.
Prise prendre(const QString& cheminEquipe, const QStringList& reprises = {});
// Another running program holds that draft.
bool tenuAilleurs(const QString& chemin);
// Every draft present, sorted.
QStringList tous();

// Creates the folder when needed, private (0700), and a new draft private
// (0600). Throws ErreurES; an earlier draft of that name is then left as it was.
void ecrire(const QString& chemin, const Image& image);
// Nothing when the file is missing, not a regular file, larger than
// TailleMax or unreadable. Waits for the writes asked by ecrireBientot.
std::optional<Image> lire(const QString& chemin);
// Not while another program holds it. A write of it still to come is
// dropped; one under way ends first.
void supprimer(const QString& chemin);

// As ecrire, on a thread of the drafts' own, so that a change accepted by an
// entry never waits for the disk. Of several images of one draft asked before
// the first is written, only the last is. `fin` is called on that thread
// once the image is on disk (no reason) or could not be written (the reason).
using Fin = std::function<void(std::optional<std::string> raison)>;
void ecrireBientot(const QString& chemin, Image image, Fin fin);
// Returns once every write asked before is done: before the program ends,
// and wherever the disk must be as the entries left it.
void attendre();

}  // namespace zbk::brouillons
