// Reading documents with the POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

#include "Chargeur.h"
#include "Descripteur.h"
#include "Erreurs.h"
#include "Lecture.h"

namespace zbk {

namespace {

[[noreturn]] void echec(int erreurSysteme, const std::string& nom) {
  throw ErreurES(codeES(erreurSysteme, nom));
}

}  // namespace

std::uint64_t lireRecordEtReste(const std::string& nom, unsigned char* dest, std::size_t taille) {
  // O_NONBLOCK: opening a FIFO with no writer must not wait.
  Descripteur fd(::open(nom.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) echec(errno, nom);
  unsigned char suivant = 0;
  std::size_t lu = 0;
  while (lu <= taille) {
    unsigned char* ou = lu < taille ? dest + lu : &suivant;
    const ssize_t n = ::read(fd.get(), ou, lu < taille ? taille - lu : 1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) echec(errno, nom);  // a directory: EISDIR, "Accès au fichier refusé"
    if (n == 0) break;
    lu += static_cast<std::size_t>(n);
  }
  std::uint64_t reste = 0;
  // Only a file that is not exactly one record needs a closer look: whether
  // it is a regular file at all (a FIFO or a device is refused), and its size.
  if (lu != taille) {
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) echec(errno, nom);
    if (!S_ISREG(st.st_mode)) throw ErreurES(es::AccesRefuse);
    if (lu < taille) throw ErreurES(es::FinDeFichier);
    const auto taille64 = static_cast<std::uint64_t>(taille);
    // A file cut short since the read still has the byte the read saw.
    reste =
        std::max<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), taille64 + 1) - taille64;
  }
  if (::close(fd.liberer()) != 0) echec(errno, nom);
  return reste;
}

LectureBornee lireFichierBorne(const std::string& chemin, std::size_t capacite,
                               std::string& octets) {
  // O_NONBLOCK: opening a FIFO with no writer must not wait.
  Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
    return LectureBornee::Illisible;
  if (static_cast<std::uintmax_t>(st.st_size) > capacite) return LectureBornee::TropGrand;
  // Sizes can lie (files of /proc say 0, a file may grow): read to the end,
  // one block past the capacity at most.
  octets.reserve(static_cast<std::size_t>(st.st_size));
  char bloc[1 << 16];
  while (octets.size() <= capacite) {
    const ssize_t n = ::read(fd.get(), bloc, sizeof bloc);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LectureBornee::Illisible;
    if (n == 0) return LectureBornee::Lu;
    octets.append(bloc, static_cast<std::size_t>(n));
  }
  return LectureBornee::TropGrand;
}

std::filesystem::path cheminFsUtf8(const std::string& nom) {
  return nom;
}

std::string utf8DuCheminFs(const std::filesystem::path& chemin) {
  return chemin.string();
}

}  // namespace zbk
