// The command line of the window program, read before any window exists:
// the options, and the file names kept as the system gave them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <iosfwd>
#include <optional>

#include "platform/Langue.h"

namespace zbk {

enum class Demande { Ouvrir, Aide, Version, OptionInconnue };

struct LigneCommande {
  Demande demande = Demande::Ouvrir;
  bool nouvelleFenetre = false;  // not handed to a program already running
  QStringList fichiers;          // as given, in order, for the frame
  QString optionInconnue;
};

// argv without the program's name, each one decoded without loss
// (nomDepuisSysteme).
QStringList argumentsDuSysteme(int argc, const char* const* argv);

// An argument that names an existing file is always a file, whatever it
// looks like; so are all of them when joined with spaces they name one, and
// everything after "--".
LigneCommande lireLigneCommande(
    const QStringList& arguments,
    const std::function<bool(const QString&)>& existe = nullptr /* existeSurSysteme */);

// The usage, the version or the mistake, written as a terminal user expects,
// in `langue`, with the program's exit status; nothing when the program is
// to start.
std::optional<int> repondreSansFenetre(const LigneCommande& ligne, std::ostream& sortie,
                                       std::ostream& erreurs, Langue langue = Langue::Francais);

inline constexpr int StatutEcritureImpossible = 1;
inline constexpr int StatutLigneIncorrecte = 2;

}  // namespace zbk
