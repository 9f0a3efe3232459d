// Where the drafts of unfinished entries are kept: one file per team file in
// the user's data folder, written atomically like the orders. The store
// deals in images; what an image holds is the entry's business.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace zbk::brouillons {

using Image = std::vector<std::uint8_t>;

// No draft is ever this large; a larger file is not read.
inline constexpr qint64 TailleMax = 64 * 1024;

// The drafts' folder, inside the application's data folder.
QString dossier();
// The one draft of a team file, named after its canonical path: the same
// team reached through a link or a relative name has the same draft.
QString cheminPour(const QString& cheminEquipe);
// Every draft present, sorted.
QStringList tous();

// Creates the folder when needed. Throws ErreurES; an earlier draft of that
// name is then left as it was.
void ecrire(const QString& chemin, const Image& image);
// Nothing when the file is missing, not a regular file, larger than
// TailleMax or unreadable.
std::optional<Image> lire(const QString& chemin);
void supprimer(const QString& chemin);

}  // namespace zbk::brouillons
