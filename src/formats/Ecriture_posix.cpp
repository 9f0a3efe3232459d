#include "Ecriture.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <string>
#include <utility>

#include "Descripteur.h"
#include "Erreurs.h"

namespace zbk {

namespace {

[[noreturn]] void echec(int erreurSysteme, const std::string& nom) {
  throw ErreurES(codeES(erreurSysteme, nom));
}

void ecrireTout(int fd, const unsigned char* octets, std::size_t taille, const std::string& nom) {
  while (taille > 0) {
    const ssize_t n = ::write(fd, octets, taille);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) echec(n < 0 ? errno : ENOSPC, nom);
    octets += n;
    taille -= static_cast<std::size_t>(n);
  }
}

// The name the save lands on: symbolic links followed as open() would, but
// without needing the last one's target to exist.
std::string cibleDuNom(const std::string& nom) {
  std::string cible = nom;
  for (int sauts = 0;; ++sauts) {
    struct stat st {};
    if (::lstat(cible.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return cible;
    if (sauts == 40) echec(ELOOP, nom);
    std::string lien(PATH_MAX, '\0');
    const ssize_t n = ::readlink(cible.c_str(), lien.data(), lien.size());
    if (n < 0) echec(errno, cible);
    lien.resize(static_cast<std::size_t>(n));
    const auto barre = cible.rfind('/');
    if (lien.starts_with('/') || barre == std::string::npos)
      cible = lien;
    else
      cible = cible.substr(0, barre + 1) + lien;
  }
}

struct Emplacement {
  std::string dossier;
  std::string base;
};

Emplacement separer(const std::string& chemin) {
  const auto barre = chemin.rfind('/');
  if (barre == std::string::npos) return {".", chemin};
  return {barre == 0 ? "/" : chemin.substr(0, barre), chemin.substr(barre + 1)};
}

// ".zoviv-<pid>-<6 characters>": short whatever the target's name, and the
// pid tells a later save whether its writer is gone.
std::string nomTemporaire() {
  static constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char hasard[6] = {};
  if (::getrandom(hasard, sizeof hasard, 0) != sizeof hasard) {
    static unsigned compteur = 0;
    for (auto& o : hasard) o = static_cast<unsigned char>(++compteur * 37u + 11u);
  }
  std::string nom = PrefixeTemporaire + std::to_string(::getpid()) + '-';
  for (unsigned char o : hasard) nom += Alphabet[o % (sizeof Alphabet - 1)];
  return nom;
}

// The pid in one of our temporaries' names, or 0 when the name is not one.
pid_t pidDuTemporaire(const std::string& nom) {
  const std::string prefixe = PrefixeTemporaire;
  if (!nom.starts_with(prefixe)) return 0;
  const auto tiret = nom.find('-', prefixe.size());
  if (tiret == std::string::npos || tiret == prefixe.size() || nom.size() != tiret + 7) return 0;
  long pid = 0;
  for (std::size_t i = prefixe.size(); i < tiret; ++i) {
    if (nom[i] < '0' || nom[i] > '9' || pid > INT_MAX / 10) return 0;
    pid = pid * 10 + (nom[i] - '0');
  }
  return static_cast<pid_t>(pid);
}

// Removes the temporaries that a save of ours, killed half-way, left in the
// folder. One whose writer still runs is being written: it stays.
void retirerTemporairesPerimes(int dossier) {
  const int fd = ::openat(dossier, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* flux = ::fdopendir(fd);
  if (flux == nullptr) {
    ::close(fd);
    return;
  }
  while (const dirent* entree = ::readdir(flux)) {
    const std::string nom = entree->d_name;
    const pid_t pid = pidDuTemporaire(nom);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::fstatat(dossier, nom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(dossier, nom.c_str(), 0);
  }
  ::closedir(flux);
}

// The new contents before they take the name: an unnamed file, or one under a
// short hidden name that is removed on every way out but success.
class FichierTemporaire {
 public:
  FichierTemporaire(int dossier, mode_t mode, Temporaire genre) : dossier_(dossier) {
    if (genre == Temporaire::Automatique) {
      fd_ = ::openat(dossier, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
      if (fd_ >= 0) return;
      // Not every file system (nor every kernel) has unnamed files.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
        erreur_ = errno;
        return;
      }
    }
    for (int essai = 0; essai < 100; ++essai) {
      nom_ = nomTemporaire();
      fd_ = ::openat(dossier, nom_.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW,
                     mode);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) {
      erreur_ = errno;
      nom_.clear();
    }
  }
  ~FichierTemporaire() {
    if (fd_ >= 0) ::close(fd_);
    if (!nom_.empty()) ::unlinkat(dossier_, nom_.c_str(), 0);
  }
  FichierTemporaire(const FichierTemporaire&) = delete;
  FichierTemporaire& operator=(const FichierTemporaire&) = delete;

  int fd() const { return fd_; }
  int erreur() const { return erreur_; }
  bool anonyme() const { return fd_ >= 0 && nom_.empty(); }

  // Gives the unnamed file a hidden name; false (errno set) when it cannot.
  bool nommer() {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd_);
    for (int essai = 0; essai < 100; ++essai) {
      const std::string nom = nomTemporaire();
      // linkat cannot replace a name: the unnamed file gets a hidden one,
      // which the rename then moves over the target.
      int r = ::linkat(AT_FDCWD, proc.c_str(), dossier_, nom.c_str(), AT_SYMLINK_FOLLOW);
      if (r != 0 && errno == ENOENT) r = ::linkat(fd_, "", dossier_, nom.c_str(), AT_EMPTY_PATH);
      if (r == 0) {
        nom_ = nom;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  void fermer(const std::string& cible) {
    if (::close(std::exchange(fd_, -1)) != 0) echec(errno, cible);
  }

  // False (errno set) when the folder refuses; the temporary is then removed
  // on the way out.
  bool renommer(const std::string& base) {
    if (::renameat(dossier_, nom_.c_str(), dossier_, base.c_str()) != 0) return false;
    nom_.clear();
    return true;
  }

 private:
  int dossier_;
  int fd_ = -1;
  int erreur_ = 0;
  std::string nom_;
};

// Disk space for the first `taille` bytes of the file, its length and
// contents unchanged: afterwards, writing them cannot meet a full disk.
void reserver(int fd, std::size_t taille, off_t tailleAvant, const std::string& cible) {
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(taille)) == 0) return;
  if (errno != EOPNOTSUPP) echec(errno, cible);
  // A file system without it: the portable call may lengthen the file,
  // which is cut back on failure.
  if (const int e = ::posix_fallocate(fd, 0, static_cast<off_t>(taille)); e != 0) {
    [[maybe_unused]] const int r = ::ftruncate(fd, tailleAvant);
    echec(e, cible);
  }
}

// The folder refuses new names: the file itself is rewritten. Not atomic, so
// only for this case: the space is reserved first, then the new contents
// written over the old and the rest cut, so that a full disk leaves the old
// file as it was and only a crash during the write can tear it.
void ecrireSurPlace(const std::string& cible, const unsigned char* octets, std::size_t taille) {
  Descripteur fd(::open(cible.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) echec(errno, cible);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) echec(errno, cible);
  if (!S_ISREG(st.st_mode)) throw ErreurES(es::AccesRefuse);
  reserver(fd.get(), taille, st.st_size, cible);
  ecrireTout(fd.get(), octets, taille, cible);
  if (::ftruncate(fd.get(), static_cast<off_t>(taille)) != 0) echec(errno, cible);
  if (::fsync(fd.get()) != 0) echec(errno, cible);
  if (::close(fd.liberer()) != 0) echec(errno, cible);
}

// The earlier file's owner, group and mode, as far as we may give them.
void reprendreAttributs(int fd, const struct stat& ancien, const std::string& cible) {
  if (::fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
    // Not root: a member of the group may still give the file its group.
    [[maybe_unused]] const int r = ::fchown(fd, static_cast<uid_t>(-1), ancien.st_gid);
  }
  // After the owner: changing it clears the set-id bits.
  if (::fchmod(fd, ancien.st_mode & 07777) != 0) echec(errno, cible);
}

}  // namespace

void ecrireFichierAtomique(const std::string& nom, const unsigned char* octets, std::size_t taille,
                           Temporaire temporaire, unsigned modeNouveau) {
  const std::string cible = cibleDuNom(nom);
  struct stat ancien {};
  const bool existe = ::stat(cible.c_str(), &ancien) == 0;
  if (!existe && errno != ENOENT) echec(errno, cible);
  if (existe) {
    // A FIFO or a device would block or swallow the orders; replacing it
    // would destroy something that is not a document.
    if (!S_ISREG(ancien.st_mode)) throw ErreurES(es::AccesRefuse);
    // Replacing by rename would pass over a file that refuses writing.
    if (::access(cible.c_str(), W_OK) != 0) echec(errno, cible);
  }
  const Emplacement lieu = separer(cible);
  if (lieu.base.empty() || lieu.base == "." || lieu.base == "..") throw ErreurES(es::AccesRefuse);
  Descripteur dossier(::open(lieu.dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dossier.get() < 0) echec(errno, cible);
  retirerTemporairesPerimes(dossier.get());

  // Created with the mode wanted: the process umask is never changed.
  FichierTemporaire tmp(dossier.get(), existe ? (ancien.st_mode & 07777) : modeNouveau, temporaire);
  if (tmp.fd() < 0) {
    if (existe && (tmp.erreur() == EACCES || tmp.erreur() == EPERM))
      return ecrireSurPlace(cible, octets, taille);
    echec(tmp.erreur(), cible);
  }
  ecrireTout(tmp.fd(), octets, taille, cible);
  if (existe) reprendreAttributs(tmp.fd(), ancien, cible);
  if (::fsync(tmp.fd()) != 0) echec(errno, cible);
  if (tmp.anonyme() && !tmp.nommer()) {
    // Neither /proc nor the capability that links an unnamed file: a named
    // temporary does without them.
    if (temporaire == Temporaire::Automatique)
      return ecrireFichierAtomique(nom, octets, taille, Temporaire::Nomme, modeNouveau);
    echec(errno, cible);
  }
  tmp.fermer(cible);
  if (!tmp.renommer(lieu.base)) {
    const int erreur = errno;
    // A folder with the sticky bit lets only the file's owner (or the
    // folder's) replace it: one who may write the file writes it in place.
    if (existe && (erreur == EPERM || erreur == EACCES))
      return ecrireSurPlace(cible, octets, taille);
    echec(erreur, cible);
  }
  // The rename lives in the folder: flushed too, or a crash may undo it.
  if (::fsync(dossier.get()) != 0 && errno != EINVAL && errno != EROFS) echec(errno, cible);
}

}  // namespace zbk
