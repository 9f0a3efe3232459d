// The drafts' locks: a file beside each draft, locked by the program that
// holds the draft; the system lets go of it with the process. One file per
// system (Verrous_posix.cpp, Verrous_windows.cpp).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace zbk::verrous {

// A descriptor on POSIX, a HANDLE on Windows.
using Poignee = std::intptr_t;

enum class Verrou { Pris, Occupe, Impossible };

// Takes the lock on the file `nom` (its system bytes), created private when
// missing, without waiting.
Verrou prendre(const QByteArray& nom, Poignee& poignee);
// Lets go of a lock taken here.
void lacher(const QByteArray& nom, Poignee poignee);
// Another program holds the lock on that file.
bool tenuAilleurs(const QByteArray& nom);

// The bytes of the file's canonical name: the same team reached through a
// link or a relative name gives the same bytes.
QByteArray cheminCanonique(const QString& chemin);

}  // namespace zbk::verrous
