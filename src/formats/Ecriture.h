// Saving a file so that the user keeps what the name is: its links, its mode
// and owner, and either the whole earlier contents or the whole new ones.
#pragma once

#include <cstddef>
#include <string>

namespace zbk {

// How the new contents are staged before they take the name.
enum class Temporaire {
  // An unnamed file (O_TMPFILE) where the file system has them, else a short
  // hidden name.
  Automatique,
  // Always the short hidden name (for file systems without unnamed files).
  Nomme,
};

// Writes the whole image under `nom`:
// - a symbolic link is followed (a dangling one creates its target) and the
//   link stays;
// - a directory, FIFO, socket or device, and a file that refuses writing, are
//   refused with "Accès au fichier refusé" and left as they are;
// - the new contents go to a temporary in the target's folder, flushed, given
//   the earlier file's mode, owner and group as far as the system allows,
//   then renamed over the target, and the folder is flushed;
// - when the folder refuses a new file, or refuses replacing this one (the
//   sticky bit), but the file itself may be written, it is written in place
//   (truncated, written, flushed);
// - temporaries that an interrupted save of ours left in that folder are
//   removed.
// - a new file gets `modeNouveau` (less the umask).
// On failure the earlier file is left as it was, also when written in place
// on a full disk (the space is reserved first); only a crash during an
// in-place write can tear the file. Throws ErreurES.
void ecrireFichierAtomique(const std::string& nom, const unsigned char* octets, std::size_t taille,
                           Temporaire temporaire = Temporaire::Automatique,
                           unsigned modeNouveau = 0666);

// The prefix of our hidden temporaries: ".zoviv-<pid>-<6 characters>".
inline constexpr const char* PrefixeTemporaire = ".zoviv-";

}  // namespace zbk
