// Reading documents with the Windows calls: UTF-16 names, any other
// program's use of the file tolerated.
#include <algorithm>
#include <cstdint>
#include <string>

#include "Chargeur.h"
#include "Erreurs.h"
#include "Lecture.h"
#include "SystemeWindows.h"

namespace zbk {

namespace {

// Bytes read, 0 at the end; throws on failure.
std::size_t lire(HANDLE h, unsigned char* ou, std::size_t taille, const std::string& nom) {
  DWORD n = 0;
  // ReadFile takes a DWORD count, so one call asks for at most 1 GiB (1u << 30); a larger request
  // is finished by further turns of the caller's loop.
  const auto demande = static_cast<DWORD>(std::min<std::size_t>(taille, 1u << 30));
  if (!::ReadFile(h, ou, demande, &n, nullptr)) {
    const DWORD e = ::GetLastError();
    // End of file and a closed pipe count as the end, with 0 returned as for a read of no bytes;
    // any other error throws through windows::echec.
    if (e == ERROR_HANDLE_EOF || e == ERROR_BROKEN_PIPE) return 0;
    windows::echec(e, nom);
  }
  return n;
}

}  // namespace

// Fills `dest` with exactly `taille` bytes and returns how many bytes the file holds past them; a
// shorter file throws ErreurES with FinDeFichier.
std::uint64_t lireRecordEtReste(const std::string& nom, unsigned char* dest, std::size_t taille) {
  windows::Poignee h = windows::ouvrirEnLecture(nom);
  unsigned char suivant = 0;
  std::size_t lu = 0;
  // The loop runs once more after `dest` is full: that turn reads a single probe byte into
  // `suivant` to learn whether anything follows.
  while (lu <= taille) {
    unsigned char* ou = lu < taille ? dest + lu : &suivant;
    const std::size_t n = lire(h.get(), ou, lu < taille ? taille - lu : 1, nom);
    if (n == 0) break;
    lu += n;
  }
  std::uint64_t reste = 0;
  if (lu != taille) {
    if (lu < taille) throw ErreurES(es::FinDeFichier);
    LARGE_INTEGER octets{};
    if (!::GetFileSizeEx(h.get(), &octets)) windows::echec(::GetLastError(), nom);
    const auto taille64 = static_cast<std::uint64_t>(taille);
    // At least 1 once a probe byte was read, even if the size reported is smaller because the file
    // changed. With taille 100 and a 150-byte file, max(150, 101) - 100 = 50; a size reported as
    // 100 gives 101 - 100 = 1.
    reste = std::max<std::uint64_t>(static_cast<std::uint64_t>(octets.QuadPart), taille64 + 1) -
            taille64;
  }
  // Closed explicitly so that a failed close is reported, not lost in the destructor.
  if (!h.fermer()) windows::echec(::GetLastError(), nom);
  return reste;
}

LectureBornee lireFichierBorne(const std::string& chemin, std::size_t capacite,
                               std::string& octets) {
  try {
    windows::Poignee h = windows::ouvrirEnLecture(chemin);
    LARGE_INTEGER taille{};
    if (!::GetFileSizeEx(h.get(), &taille)) return LectureBornee::Illisible;
    if (static_cast<std::uint64_t>(taille.QuadPart) > capacite) return LectureBornee::TropGrand;
    octets.reserve(static_cast<std::size_t>(taille.QuadPart));
    char bloc[1 << 16];
    // The size check above is not enough on its own: a file that grows after GetFileSizeEx ends
    // the loop once more than `capacite` bytes are appended, giving TropGrand.
    while (octets.size() <= capacite) {
      DWORD n = 0;
      if (!::ReadFile(h.get(), bloc, sizeof bloc, &n, nullptr)) return LectureBornee::Illisible;
      if (n == 0) return LectureBornee::Lu;
      octets.append(bloc, n);
    }
    return LectureBornee::TropGrand;
  } catch (const ErreurES&) {
    return LectureBornee::Illisible;
  }
}

std::filesystem::path cheminFsUtf8(const std::string& nom) {
  // The bytes are taken as UTF-8 through u8string, and make_preferred turns '/' into '\'.
  return std::filesystem::path(std::u8string(nom.begin(), nom.end())).make_preferred();
}

std::string utf8DuCheminFs(const std::filesystem::path& chemin) {
  // The reverse, byte for byte, with no check that the result is valid UTF-8.
  const std::u8string u8 = chemin.u8string();
  return std::string(u8.begin(), u8.end());
}

}  // namespace zbk
