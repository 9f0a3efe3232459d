// Saving with the Windows calls: the new contents go to a temporary in the
// same folder, flushed, then put in place in one step: ReplaceFileW over an
// existing file (its attributes, security and creation time stay),
// MoveFileExW for a new one. The POSIX modes mean nothing here.
#include <process.h>

#include <cstdint>
#include <random>
#include <string>

#include "Ecriture.h"
#include "Erreurs.h"
#include "SystemeWindows.h"

namespace zbk {

namespace {

using windows::cheminLarge;
using windows::echec;
using windows::Poignee;

std::wstring dossierDe(const std::wstring& chemin) {
  const auto barre = chemin.find_last_of(L"\\:");
  if (barre == std::wstring::npos) return L".";
  if (chemin[barre] == L':') return chemin.substr(0, barre + 1);
  return chemin.substr(0, barre == 0 ? 1 : barre);
}

std::wstring joindre(const std::wstring& dossier, const std::wstring& nom) {
  if (dossier.ends_with(L'\\') || dossier.ends_with(L':')) return dossier + nom;
  return dossier + L'\\' + nom;
}

// ".zoviv-<pid>-<6 characters>", as on Linux.
std::wstring nomTemporaire() {
  static constexpr wchar_t Alphabet[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 hasard(std::random_device{}() ^ ::GetCurrentProcessId());
  std::wstring nom =
      cheminLarge(PrefixeTemporaire) + std::to_wstring(::GetCurrentProcessId()) + L'-';
  for (int i = 0; i < 6; ++i) nom += Alphabet[hasard() % (sizeof Alphabet / sizeof *Alphabet - 1)];
  return nom;
}

// The pid in one of our temporaries' names, or 0.
DWORD pidDuTemporaire(const std::wstring& nom) {
  const std::wstring prefixe = cheminLarge(PrefixeTemporaire);
  if (!nom.starts_with(prefixe)) return 0;
  const auto tiret = nom.find(L'-', prefixe.size());
  if (tiret == std::wstring::npos || tiret == prefixe.size() || nom.size() != tiret + 7) return 0;
  std::uint64_t pid = 0;
  for (std::size_t i = prefixe.size(); i < tiret; ++i) {
    if (nom[i] < L'0' || nom[i] > L'9' || pid > 0xFFFFFFFFu / 10) return 0;
    pid = pid * 10 + static_cast<std::uint64_t>(nom[i] - L'0');
  }
  return static_cast<DWORD>(pid);
}

bool processusVivant(DWORD pid) {
  const HANDLE p = ::OpenProcess(SYNCHRONIZE, FALSE, pid);
  if (p == nullptr) return ::GetLastError() != ERROR_INVALID_PARAMETER;
  const bool vivant = ::WaitForSingleObject(p, 0) == WAIT_TIMEOUT;
  ::CloseHandle(p);
  return vivant;
}

// Removes the temporaries that a save of ours, killed half-way, left.
void retirerTemporairesPerimes(const std::wstring& dossier) {
  WIN32_FIND_DATAW trouve{};
  const HANDLE recherche =
      ::FindFirstFileW(joindre(dossier, cheminLarge(PrefixeTemporaire) + L"*").c_str(), &trouve);
  if (recherche == INVALID_HANDLE_VALUE) return;
  do {
    const DWORD pid = pidDuTemporaire(trouve.cFileName);
    if (pid == 0 || pid == ::GetCurrentProcessId() || processusVivant(pid)) continue;
    if ((trouve.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
      ::DeleteFileW(joindre(dossier, trouve.cFileName).c_str());
  } while (::FindNextFileW(recherche, &trouve));
  ::FindClose(recherche);
}

void ecrireTout(HANDLE h, const unsigned char* octets, std::size_t taille, const std::string& nom) {
  while (taille > 0) {
    DWORD n = 0;
    const auto morceau = static_cast<DWORD>(std::min<std::size_t>(taille, 1u << 30));
    if (!::WriteFile(h, octets, morceau, &n, nullptr)) echec(::GetLastError(), nom);
    if (n == 0) echec(ERROR_DISK_FULL, nom);
    octets += n;
    taille -= n;
  }
}

// The temporary, removed on every way out but success.
class FichierTemporaire {
 public:
  explicit FichierTemporaire(const std::wstring& dossier) {
    for (int essai = 0; essai < 100; ++essai) {
      nom_ = joindre(dossier, nomTemporaire());
      h_ = ::CreateFileW(nom_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
      if (h_ != INVALID_HANDLE_VALUE) return;
      erreur_ = ::GetLastError();
      if (erreur_ != ERROR_FILE_EXISTS && erreur_ != ERROR_ALREADY_EXISTS) break;
    }
    nom_.clear();
  }
  ~FichierTemporaire() {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    if (!nom_.empty()) ::DeleteFileW(nom_.c_str());
  }
  FichierTemporaire(const FichierTemporaire&) = delete;
  FichierTemporaire& operator=(const FichierTemporaire&) = delete;

  HANDLE handle() const { return h_; }
  DWORD erreur() const { return erreur_; }
  const std::wstring& nom() const { return nom_; }
  void fermer(const std::string& cible) {
    const HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    if (!::CloseHandle(h)) echec(::GetLastError(), cible);
  }
  // The temporary has taken the target's name: nothing to remove.
  void place() { nom_.clear(); }

 private:
  HANDLE h_ = INVALID_HANDLE_VALUE;
  DWORD erreur_ = 0;
  std::wstring nom_;
};

// The folder refuses new files but the file may be written: rewritten in
// place, as on Linux (not atomic, so only then).
void ecrireSurPlace(const std::wstring& cible, const std::string& nom, const unsigned char* octets,
                    std::size_t taille) {
  Poignee h(::CreateFileW(cible.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.valide()) echec(::GetLastError(), nom);
  ecrireTout(h.get(), octets, taille, nom);
  if (!::SetEndOfFile(h.get()) || !::FlushFileBuffers(h.get())) echec(::GetLastError(), nom);
  if (!h.fermer()) echec(::GetLastError(), nom);
}

}  // namespace

void ecrireFichierAtomique(const std::string& nom, const unsigned char* octets, std::size_t taille,
                           Temporaire, unsigned) {
  if (windows::nomReserve(nom)) throw ErreurES(es::CheminIntrouvable);
  const std::wstring cible = cheminLarge(nom);
  const DWORD attributs = ::GetFileAttributesW(cible.c_str());
  const bool existe = attributs != INVALID_FILE_ATTRIBUTES;
  if (!existe) {
    const DWORD e = ::GetLastError();
    if (e != ERROR_FILE_NOT_FOUND) echec(e, nom);
  } else {
    if ((attributs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
      throw ErreurES(es::AccesRefuse);
    // Opened as a writer would: another program that holds the file
    // without sharing it shows now, before anything is written.
    Poignee essai(::CreateFileW(cible.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!essai.valide()) echec(::GetLastError(), nom);
    if (::GetFileType(essai.get()) != FILE_TYPE_DISK) throw ErreurES(es::AccesRefuse);
  }
  const std::wstring dossier = dossierDe(cible);
  retirerTemporairesPerimes(dossier);

  FichierTemporaire tmp(dossier);
  if (tmp.handle() == INVALID_HANDLE_VALUE) {
    if (existe && tmp.erreur() == ERROR_ACCESS_DENIED)
      return ecrireSurPlace(cible, nom, octets, taille);
    echec(tmp.erreur(), nom);
  }
  ecrireTout(tmp.handle(), octets, taille, nom);
  if (!::FlushFileBuffers(tmp.handle())) echec(::GetLastError(), nom);
  tmp.fermer(nom);
  const BOOL place = existe ? ::ReplaceFileW(cible.c_str(), tmp.nom().c_str(), nullptr,
                                             REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                            : ::MoveFileExW(tmp.nom().c_str(), cible.c_str(),
                                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!place) echec(::GetLastError(), nom);
  tmp.place();
  // ReplaceFileW keeps them on Windows; Wine's does not: said again here.
  if (existe && ::GetFileAttributesW(cible.c_str()) != attributs)
    ::SetFileAttributesW(cible.c_str(), attributs);
}

}  // namespace zbk
