/*
 * Tests ecrireFichierAtomique, which saves a whole buffer under a name, either through a temporary
 * put in place of the file or, where the folder forbids that, by writing the existing file in
 * place. A table of situations pairs a preparation that builds the state on disk and returns the
 * name to save under, the exact ErreurES message expected (empty for success), and a check of what
 * must be on disk afterwards. The main test runs every situation with both Temporaire kinds, each
 * in a fresh Bac. Helpers simulate a full disk with a 64 KiB tmpfs, or a file size limit where no
 * mount is allowed, and lock files or folders with the immutable attribute.
 */
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entry/Fige.h"
#include "formats/Ecriture.h"
#include "formats/Erreurs.h"
#include "support/Fichiers.h"

using namespace zbk;
using zbk::test::DossierFige;
using zbk::test::DossierTemporaire;
using zbk::test::ecrireFichier;
using zbk::test::FichierFige;
using zbk::test::lireFichier;
namespace fs = std::filesystem;

namespace {

// Equal-size buffers with different fill bytes, so a read-back tells new content from old; 12092
// bytes is more than the 8 KiB that TailleLimitee allows, so under that limit a save fails
// part-way.
const std::vector<unsigned char> Nouveau(12092, 0x4E);
const std::vector<unsigned char> Ancien(12092, 0x41);

// The message of a failed save, or "" when it succeeded.
std::string sauver(const std::string& nom, Temporaire t = Temporaire::Automatique) {
  // Only ErreurES is caught; any other exception escapes and fails the test.
  try {
    ecrireFichierAtomique(nom, Nouveau.data(), Nouveau.size(), t);
  } catch (const ErreurES& e) {
    return e.what();
  }
  return "";
}

// lstat rather than stat, so a symbolic link is described itself and not its target; a failing
// call is reported and a zeroed stat is returned.
struct stat etat(const std::string& nom) {
  struct stat st {};
  EXPECT_EQ(::lstat(nom.c_str(), &st), 0) << nom;
  return st;
}

// directory_iterator leaves out . and ..; the names are sorted so comparisons do not depend on the
// order of listing.
std::vector<std::string> entrees(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename());
  std::sort(noms.begin(), noms.end());
  return noms;
}

// A file system of 64 KiB mounted over a folder, for as long as it lives.
class PetitTmpfs {
 public:
  // mount needs privilege; when it fails, monte_ stays false and the destructor unmounts nothing.
  explicit PetitTmpfs(const std::string& point) : point_(point) {
    monte_ = ::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~PetitTmpfs() {
    // MNT_DETACH takes the mount away at once even if files on it are still open.
    if (monte_) ::umount2(point_.c_str(), MNT_DETACH);
  }
  bool monte() const { return monte_; }

 private:
  std::string point_;
  bool monte_ = false;
};

// Where no file system can be mounted: the process may not make files larger
// than 8 KiB, so the write fails half-way as on a full disk.
class TailleLimitee {
 public:
  // The old limit and the old SIGXFSZ handler are kept for the destructor; ignoring SIGXFSZ makes
  // a write past the limit fail with EFBIG instead of killing the process.
  TailleLimitee() {
    ::getrlimit(RLIMIT_FSIZE, &avant_);
    signal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = avant_;
    // Only the soft limit is lowered, so the destructor is allowed to raise it back to avant_.
    limite.rlim_cur = 8192;
    ::setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~TailleLimitee() {
    ::setrlimit(RLIMIT_FSIZE, &avant_);
    ::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit avant_{};
  sighandler_t signal_;
};

// Fills the file system of `dossier` to the last byte.
void remplir(const fs::path& dossier) {
  // Writes 4 KiB blocks until one is written short, which happens when the file system has no room
  // left.
  const std::vector<unsigned char> bloc(4096, 0);
  FILE* f = std::fopen((dossier / "bourre").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  while (std::fwrite(bloc.data(), 1, bloc.size(), f) == bloc.size()) {
  }
  std::fclose(f);
}

// A path of exactly `longueur` characters under `racine`, its folders made.
std::string cheminDeLongueur(const fs::path& racine, std::size_t longueur) {
  std::string chemin = racine.string();
  // Adds folders of at most 200 characters while more than 256 characters remain, so no single
  // name passes 255 bytes; the minus 60 keeps room for the last name when the gap is smaller.
  while (longueur - chemin.size() > 256) {
    const std::size_t k = std::min<std::size_t>(200, longueur - chemin.size() - 60);
    chemin += "/" + std::string(k, 'd');
    fs::create_directory(chemin);
  }
  // Example with a 20-character root and 4095 wanted: 19 folders of 201 characters each, slash
  // included, bring the path to 3839, reste is 4095 - 3839 - 1 = 255, and the last name is 251 'n'
  // plus ".ord".
  const std::size_t reste = longueur - chemin.size() - 1;
  return chemin + "/" + std::string(reste - 4, 'n') + ".ord";
}

// One save situation: what is there before, what the save must say, and what
// must be there after.
struct Bac {
  // Members are destroyed in reverse order, so limite and tmpfs go first, then fige, and the
  // temporary folder last, after the size limit is restored and the mount is detached.
  DossierTemporaire dossier;
  std::unique_ptr<DossierFige> fige;
  std::unique_ptr<PetitTmpfs> tmpfs;
  std::unique_ptr<TailleLimitee> limite;
  std::string nom(const std::string& n) const { return dossier / n; }
};

// `avant` as "j12.ord" on a file system with no byte left: a small tmpfs, or
// where none can be mounted, the file size limit.
std::string surDisquePlein(Bac& b, const std::vector<unsigned char>& avant) {
  // The mount goes over a fresh subfolder, so the file written next lands on the small file
  // system.
  const std::string point = b.nom("plein");
  fs::create_directory(point);
  b.tmpfs = std::make_unique<PetitTmpfs>(point);
  const std::string nom = point + "/j12.ord";
  // Written before the disk is filled or the limit set, so the earlier content is there whole.
  ecrireFichier(nom, avant);
  if (b.tmpfs->monte()) {
    remplir(point);
  } else {
    std::cout << "no tmpfs can be mounted here: the file size limit fills the disk\n";
    // RLIMIT_FSIZE applies to this process from here until b.limite is reset.
    b.limite = std::make_unique<TailleLimitee>();
  }
  return nom;
}

// One row of Situations: message is the exact text the save must fail with, or "" when it must
// succeed, and verifier checks the disk afterwards with the same name.
struct Cas {
  const char* quoi;
  std::function<std::string(Bac&)> preparer;  // gives the name to save under
  const char* message;
  std::function<void(Bac&, const std::string&)> verifier;
};

void nouveauContenu(const std::string& nom) {
  EXPECT_EQ(lireFichier(nom), Nouveau) << nom;
}

const Cas Situations[] = {
    {"new file", [](Bac& b) { return b.nom("j12.ord"); }, "",
     [](Bac& b, const std::string& nom) {
       nouveauContenu(nom);
       EXPECT_EQ(etat(nom).st_mode & 07777, 0644u) << "0666 less the umask 022";
       // Only the target name is left, so no temporary remains beside it.
       EXPECT_EQ(entrees(b.dossier.chemin()), std::vector<std::string>{"j12.ord"});
     }},
    {"existing 0600 file of another owner",
     [](Bac& b) {
       const std::string nom = b.nom("j12.ord");
       ecrireFichier(nom, Ancien);
       // chown to another owner needs root; the check then confirms the save keeps the owner, the
       // group and the 0600 mode.
       EXPECT_EQ(::chown(nom.c_str(), 1234, 5678), 0);
       EXPECT_EQ(::chmod(nom.c_str(), 0600), 0);
       return nom;
     },
     "",
     [](Bac& b, const std::string& nom) {
       nouveauContenu(nom);
       const struct stat st = etat(nom);
       EXPECT_EQ(st.st_mode & 07777, 0600u);
       EXPECT_EQ(st.st_uid, 1234u);
       EXPECT_EQ(st.st_gid, 5678u);
       EXPECT_EQ(entrees(b.dossier.chemin()), std::vector<std::string>{"j12.ord"});
     }},
    {"symbolic link to a file",
     [](Bac& b) {
       ecrireFichier(b.nom("vrai.ord"), Ancien);
       EXPECT_EQ(::chmod(b.nom("vrai.ord").c_str(), 0640), 0);
       // A relative target, resolved against the link's own folder.
       EXPECT_EQ(::symlink("vrai.ord", b.nom("lien.ord").c_str()), 0);
       return b.nom("lien.ord");
     },
     "",
     [](Bac& b, const std::string& nom) {
       // The save goes through to the target: the link itself is not replaced by a regular file,
       // and the target keeps its 0640 mode.
       EXPECT_TRUE(S_ISLNK(etat(nom).st_mode)) << "the link stays a link";
       EXPECT_EQ(fs::read_symlink(nom), "vrai.ord");
       nouveauContenu(b.nom("vrai.ord"));
       EXPECT_EQ(etat(b.nom("vrai.ord")).st_mode & 07777, 0640u);
       EXPECT_EQ(entrees(b.dossier.chemin()), (std::vector<std::string>{"lien.ord", "vrai.ord"}));
     }},
    {"dangling symbolic link: its target is created",
     [](Bac& b) {
       fs::create_directory(b.nom("sous"));
       // The target does not exist yet but its folder does, so the save must create sous/neuf.ord.
       EXPECT_EQ(::symlink("sous/neuf.ord", b.nom("lien.ord").c_str()), 0);
       return b.nom("lien.ord");
     },
     "",
     [](Bac& b, const std::string& nom) {
       EXPECT_TRUE(S_ISLNK(etat(nom).st_mode));
       nouveauContenu(b.nom("sous/neuf.ord"));
       EXPECT_EQ(entrees(b.dossier.chemin() / "sous"), std::vector<std::string>{"neuf.ord"});
     }},
    {"FIFO",
     [](Bac& b) {
       // A FIFO, a directory and a device each get the same access message and are left as they
       // were.
       EXPECT_EQ(::mkfifo(b.nom("tube.ord").c_str(), 0600), 0);
       return b.nom("tube.ord");
     },
     "Accès au fichier refusé",
     [](Bac& b, const std::string& nom) {
       EXPECT_TRUE(S_ISFIFO(etat(nom).st_mode)) << "never replaced";
       EXPECT_EQ(entrees(b.dossier.chemin()), std::vector<std::string>{"tube.ord"});
     }},
    {"directory",
     [](Bac& b) {
       fs::create_directory(b.nom("dossier.ord"));
       return b.nom("dossier.ord");
     },
     "Accès au fichier refusé",
     [](Bac& b, const std::string& nom) {
       EXPECT_TRUE(S_ISDIR(etat(nom).st_mode));
       EXPECT_TRUE(fs::is_empty(nom));
       EXPECT_EQ(entrees(b.dossier.chemin()), std::vector<std::string>{"dossier.ord"});
     }},
    {"device", [](Bac&) { return std::string("/dev/null"); }, "Accès au fichier refusé",
     [](Bac&, const std::string& nom) { EXPECT_TRUE(S_ISCHR(etat(nom).st_mode)); }},
    {"existing file of 255 bytes of name",
     [](Bac& b) {
       std::string nom;
       // "é" is two bytes in UTF-8, so 125 of them and "x.ord" make 255 bytes, the usual
       // single-name limit on Linux.
       for (int i = 0; i < 125; ++i) nom += "é";
       nom += "x.ord";
       EXPECT_EQ(nom.size(), 255u);
       ecrireFichier(b.nom(nom), Ancien);
       return b.nom(nom);
     },
     "",
     [](Bac& b, const std::string& nom) {
       nouveauContenu(nom);
       EXPECT_EQ(entrees(b.dossier.chemin()).size(), 1u);
     }},
    {"path of 4,095 characters",
     [](Bac& b) {
       // 4095 characters plus the terminating NUL fill the 4096 of PATH_MAX on Linux.
       const std::string nom = cheminDeLongueur(b.dossier.chemin(), 4095);
       EXPECT_EQ(nom.size(), 4095u);
       return nom;
     },
     "",
     [](Bac&, const std::string& nom) {
       nouveauContenu(nom);
       EXPECT_EQ(entrees(fs::path(nom).parent_path()).size(), 1u);
     }},
    {"immutable file",
     [](Bac& b) {
       const std::string nom = b.nom("j12.ord");
       ecrireFichier(nom, Ancien);
       // The immutable attribute forbids any change to the file, even by root, so the save must
       // fail and leave Ancien.
       b.fige = std::make_unique<FichierFige>(nom);
       EXPECT_TRUE(b.fige->fige()) << "chattr +i must work here";
       return nom;
     },
     "Accès au fichier refusé",
     [](Bac& b, const std::string& nom) {
       EXPECT_EQ(lireFichier(nom), Ancien);
       EXPECT_EQ(entrees(b.dossier.chemin()), std::vector<std::string>{"j12.ord"});
     }},
    {"locked folder, writable file: written in place",
     [](Bac& b) {
       const std::string nom = b.nom("j12.ord");
       // 20000 bytes, longer than the 12092 being saved.
       ecrireFichier(nom, std::vector<unsigned char>(20000, 0x41));
       EXPECT_EQ(::chmod(nom.c_str(), 0604), 0);
       // An immutable folder lets no entry be added, removed or renamed, yet its files stay
       // writable, so writing in place is the only way left.
       b.fige = std::make_unique<DossierFige>(b.dossier.chemin());
       EXPECT_TRUE(b.fige->fige()) << "chattr +i must work here";
       return nom;
     },
     "",
     [](Bac& b, const std::string& nom) {
       nouveauContenu(nom);  // whole: the longer earlier file is cut to the record
       EXPECT_EQ(etat(nom).st_mode & 07777, 0604u);
       EXPECT_EQ(entrees(b.dossier.chemin()), std::vector<std::string>{"j12.ord"});
     }},
    {"locked folder, new file",
     [](Bac& b) {
       // No file to write in place and no way to create one, so the save fails and the folder
       // stays empty.
       b.fige = std::make_unique<DossierFige>(b.dossier.chemin());
       EXPECT_TRUE(b.fige->fige()) << "chattr +i must work here";
       return b.nom("j12.ord");
     },
     "Accès au fichier refusé",
     [](Bac& b, const std::string&) { EXPECT_TRUE(fs::is_empty(b.dossier.chemin())); }},
    {"full file system", [](Bac& b) { return surDisquePlein(b, Ancien); }, "Disque plein",
     [](Bac& b, const std::string& nom) {
       b.limite.reset();
       EXPECT_EQ(lireFichier(nom), Ancien);
       auto noms = entrees(fs::path(nom).parent_path());
       // "bourre" is remremplir's filler, present only when the tmpfs was mounted.
       std::erase(noms, "bourre");
       EXPECT_EQ(noms, std::vector<std::string>{"j12.ord"}) << "no temporary left";
     }},
    {"full file system, locked folder: the shorter file written in place stays whole",
     [](Bac& b) {
       // 4096 bytes is less than the 12092 to save, so writing in place runs out of room; the file
       // must still read as its earlier 4096 bytes.
       const std::string nom = surDisquePlein(b, std::vector<unsigned char>(4096, 0x41));
       b.fige = std::make_unique<DossierFige>(fs::path(nom).parent_path());
       EXPECT_TRUE(b.fige->fige()) << "chattr +i must work here";
       return nom;
     },
     "Disque plein",
     [](Bac& b, const std::string& nom) {
       b.limite.reset();
       EXPECT_EQ(lireFichier(nom), std::vector<unsigned char>(4096, 0x41));
     }},
};

}  // namespace

TEST(Sauvegarde, EachKindOfNameGetsWhatItIsOwed) {
  // The mode checks assume a umask of 022; the mask in force before is put back at the end.
  const mode_t masque = ::umask(022);
  for (const Temporaire t : {Temporaire::Automatique, Temporaire::Nomme}) {
    for (const Cas& c : Situations) {
      SCOPED_TRACE(std::string(c.quoi) +
                   (t == Temporaire::Nomme ? " (named temporary)" : " (unnamed temporary)"));
      // A fresh Bac for each run, so each situation starts in its own empty folder and its locks,
      // mount and limit end with it.
      Bac bac;
      const std::string nom = c.preparer(bac);
      EXPECT_EQ(sauver(nom, t), c.message);
      c.verifier(bac, nom);
      EXPECT_EQ(::umask(022), 022u) << "the process umask is left alone";
    }
  }
  ::umask(masque);
}

TEST(Sauvegarde, StaleTemporariesOfADeadSaveAreRemovedOthersStay) {
  DossierTemporaire d;
  // A child that exits at once and is reaped gives a process id that no longer runs, so a
  // temporary naming it is stale.
  const pid_t mort = ::fork();
  ASSERT_GE(mort, 0);
  if (mort == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(mort, nullptr, 0), mort);
  // A temporary name is PrefixeTemporaire, a process id, a dash and a suffix; the one naming the
  // dead child must be removed by the save.
  const std::string perime = std::string(PrefixeTemporaire) + std::to_string(mort) + "-abc123";
  const std::string vivant = std::string(PrefixeTemporaire) + "1-abc123";  // init still runs
  // Three names near that pattern, each off in one way, which the save must leave in place.
  const std::vector<std::string> autres = {".zoviv-abc", ".zoviv-" + std::to_string(mort) + "-a",
                                           "a.zoviv-" + std::to_string(mort) + "-abc123"};
  for (const auto& n : autres) ecrireFichier(d / n, Ancien);
  ecrireFichier(d / perime, Ancien);
  ecrireFichier(d / vivant, Ancien);
  // Stale temporaries are swept as part of an ordinary save; the expected list is sorted the same
  // way entrees sorts.
  EXPECT_EQ(sauver(d / "j12.ord"), "");
  std::vector<std::string> attendu = autres;
  attendu.push_back(vivant);
  attendu.push_back("j12.ord");
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(entrees(d.chemin()), attendu);
}

TEST(Sauvegarde, AWriterThatIsNotRootWritesInPlaceWhereTheFolderWillNotLetItReplaceTheFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  // Root's folder holding root's file that "nobody" may write: closed to
  // nobody, or open to all with the sticky bit, which lets nobody make files
  // but replace only its own.
  for (const mode_t modeDossier : {0755, 01777}) {
    for (const Temporaire t : {Temporaire::Automatique, Temporaire::Nomme}) {
      SCOPED_TRACE(std::string(modeDossier == 0755 ? "closed folder" : "sticky folder") +
                   (t == Temporaire::Nomme ? ", named temporary" : ", unnamed temporary"));
      DossierTemporaire d;
      ASSERT_EQ(::chmod(d.chemin().c_str(), modeDossier), 0);
      const std::string nom = d / "j12.ord";
      ecrireFichier(nom, Ancien);
      ASSERT_EQ(::chmod(nom.c_str(), 0666), 0);
      // Root prepares its own 0666 file, then a child becomes uid and gid 65534 and saves; exit 99
      // means it could not switch, 0 a success, 1 a save error.
      const pid_t enfant = ::fork();
      ASSERT_GE(enfant, 0);
      if (enfant == 0) {
        // setgid comes before setuid, since once the user id is no longer root the group can no
        // longer be changed.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        ::_exit(sauver(nom, t).empty() ? 0 : 1);
      }
      int statut = 0;
      ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
      ASSERT_TRUE(WIFEXITED(statut));
      ASSERT_NE(WEXITSTATUS(statut), 99) << "cannot become nobody";
      EXPECT_EQ(WEXITSTATUS(statut), 0);
      nouveauContenu(nom);
      EXPECT_EQ(etat(nom).st_uid, 0u) << "still root's file: written in place";
      EXPECT_EQ(entrees(d.chemin()), std::vector<std::string>{"j12.ord"});
    }
  }
}

TEST(Sauvegarde, ALoopOfLinksIsAnErrorNotAHang) {
  DossierTemporaire d;
  // Two links that point at each other: resolving either never ends, so the save must fail with
  // the loop message and leave a.ord a link.
  ASSERT_EQ(::symlink("b.ord", (d / "a.ord").c_str()), 0);
  ASSERT_EQ(::symlink("a.ord", (d / "b.ord").c_str()), 0);
  EXPECT_EQ(sauver(d / "a.ord"), "Trop de liens symboliques (boucle de liens)");
  EXPECT_TRUE(S_ISLNK(etat(d / "a.ord").st_mode));
}
