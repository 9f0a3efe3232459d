/*
 * Checks the loader: it picks a record kind from the end of a file name and reads that record into
 * one of two team structures. It also maps system failures to the game's error numbers and French
 * messages, strips Windows paths and replaces files atomically. imageIni and imageMatch serialise
 * small structures whose bytes are both written to disk and used as the expected result.
 * codeDuChargement turns a thrown ErreurES into its number. Each file test works in its own
 * DossierTemporaire, and two tests change permissions or identity to get a file that refuses
 * writing.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "formats/Chargeur.h"
#include "formats/Erreurs.h"
#include "support/Fichiers.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::ecrireFichier;

namespace {

// Shorter than a match record: written under an .ord name, it ends the read early with
// FinDeFichier.
OctetsEquipeIni imageIni() {
  TEquipeIni e;
  e.NomEquipe.fixer("Lyon");
  e.emplacement(1).Nom.fixer("Durand");
  e.PM = 4;
  return octets(e);
}

// Longer than an ini record, so it also serves as a file with bytes to spare when read as ini.
OctetsEquipeMatch imageMatch() {
  TEquipeMatch e;
  e.NomEquipe.fixer("Nantes");
  e.AvJD = {2, 0, 3, 3, 2};
  return octets(e);
}

// Loads and returns the error number, or 0.
int codeDuChargement(const std::string& nom) {
  TEquipeIni ini;
  TEquipeMatch match;
  // No name passed here ends in cr, so a failed read that wrote the kind would show; success
  // returns 0 whatever ChargeDocument returns.
  Genre genre = Genre::CompteRendu;
  try {
    ChargeDocument(nom, ini, match, genre);
  } catch (const ErreurES& e) {
    EXPECT_EQ(genre, Genre::CompteRendu) << "the kind is written only after a successful read";
    return e.code();
  }
  return 0;
}

}  // namespace

struct CasClassement {
  const char* nom;
  Genre genre;
};

TEST(Chargeur, ClassifiesByTheEndOfTheNameOnly) {
  // Case does not count and no dot is needed: endings zbi or zbki give ini, zbk or ord give match,
  // cr gives a report, even alone; a trailing space or dot, or too short a name, gives Aucun.
  const CasClassement cas[] = {
      {"EQUIPE.ZBKI", Genre::EquipeIni},
      {"equipe.zbki", Genre::EquipeIni},
      {"equipe.Zbi", Genre::EquipeIni},
      {"C:\\Equipes\\lyon.ZBKI", Genre::EquipeIni},
      {"equipezbi", Genre::EquipeIni},
      {"equipe.zbk", Genre::EquipeMatch},
      {"equipe.ORD", Genre::EquipeMatch},
      {"lyon.Ord", Genre::EquipeMatch},
      {"ord", Genre::EquipeMatch},
      {"j12.cr", Genre::CompteRendu},
      {"compte rendu j12 cr", Genre::CompteRendu},
      {"cr", Genre::CompteRendu},
      {"J12.CR", Genre::CompteRendu},
      {"equipe.txt", Genre::Aucun},
      {"lyon.ord ", Genre::Aucun},
      {"lyon.ord.", Genre::Aucun},
      {"r", Genre::Aucun},
      {"", Genre::Aucun},
  };
  for (const auto& c : cas) EXPECT_EQ(genreDuNom(c.nom), c.genre) << c.nom;
}

TEST(Chargeur, ReadsTheRecordOfTheKindAndLeavesTheOtherAlone) {
  DossierTemporaire d;
  ecrireFichier(d / "equipe.Zbi", imageIni());
  ecrireFichier(d / "equipe.ORD", imageMatch());
  TEquipeIni ini;
  TEquipeMatch match;
  // 77, and later 55, mark the structure that a read of the other kind must leave untouched.
  match.PV = 77;
  Genre genre = Genre::Aucun;
  EXPECT_TRUE(ChargeDocument(d / "equipe.Zbi", ini, match, genre));
  EXPECT_EQ(genre, Genre::EquipeIni);
  EXPECT_EQ(octets(ini), imageIni());
  EXPECT_EQ(match.PV, 77);

  ini.PV = 55;
  EXPECT_TRUE(ChargeDocument(d / "equipe.ORD", ini, match, genre));
  EXPECT_EQ(genre, Genre::EquipeMatch);
  EXPECT_EQ(octets(match), imageMatch());
  EXPECT_EQ(ini.PV, 55);
}

TEST(Chargeur, ReportsAndUnknownNamesReadNothingEvenWhenMissing) {
  TEquipeIni ini;
  TEquipeMatch match;
  Genre genre = Genre::EquipeIni;
  // A report name returns false and sets the kind without opening anything, so a missing path
  // throws nothing; an unknown name also returns false but keeps the kind.
  EXPECT_FALSE(ChargeDocument("/nulle/part/j12.cr", ini, match, genre));
  EXPECT_EQ(genre, Genre::CompteRendu);
  genre = Genre::EquipeMatch;
  EXPECT_FALSE(ChargeDocument("/nulle/part/equipe.txt", ini, match, genre));
  EXPECT_EQ(genre, Genre::EquipeMatch);
  EXPECT_EQ(ini, TEquipeIni{});
  EXPECT_EQ(match, TEquipeMatch{});
}

TEST(Chargeur, ALongerFileIsReadUpToTheRecordSize) {
  DossierTemporaire d;
  ecrireFichier(d / "long.zbki", imageMatch());
  TEquipeIni ini;
  ASSERT_TRUE(LitEquipeIni(d / "long.zbki", ini));
  OctetsEquipeIni attendu;
  // Only the first record-size bytes of the longer image are expected; the rest of the file is
  // ignored, not an error.
  std::copy_n(imageMatch().begin(), attendu.size(), attendu.begin());
  EXPECT_EQ(octets(ini), attendu);
}

TEST(Chargeur, ReadOnlyFilesLoad) {
  // Root ignores permission bits: an immutable file refuses writing even to
  // root, as a read-only medium would, and must still load.
  DossierTemporaire d;
  const std::string nom = d / "ro.zbki";
  ecrireFichier(nom, imageIni());
  ASSERT_EQ(std::system(("chattr +i '" + nom + "' 2>/dev/null").c_str()), 0)
      << "this file system cannot make a file immutable";
  const int pourEcrire = ::open(nom.c_str(), O_RDWR);
  const int erreur = errno;
  if (pourEcrire >= 0) ::close(pourEcrire);
  EXPECT_LT(pourEcrire, 0) << "the file must refuse writing";
  EXPECT_EQ(codeES(erreur, nom), es::AccesRefuse);
  // The load must succeed where writing fails, which holds only if the loader opens for reading
  // alone.
  EXPECT_EQ(codeDuChargement(nom), 0);
  // Clears the flag so the temporary folder can be removed.
  std::system(("chattr -i '" + nom + "'").c_str());
}

TEST(Chargeur, FailuresCarryTheGameNumbers) {
  DossierTemporaire d;
  ecrireFichier(d / "court.ord", imageIni());
  ::mkdir((d / "dossier.zbki").c_str(), 0755);
  ::mkfifo((d / "tube.ord").c_str(), 0644);
  // A folder and a named pipe with no writer both give AccesRefuse, so the loader must not wait on
  // the pipe; /dev/zero.ord does not exist.
  const struct {
    std::string nom;
    int code;
  } cas[] = {
      {d / "absent.zbki", es::FichierIntrouvable},
      {d / "pas-de-dossier/absent.zbki", es::CheminIntrouvable},
      {d / "court.ord", es::FinDeFichier},
      {d / "dossier.zbki", es::AccesRefuse},
      {d / "tube.ord", es::AccesRefuse},
      {"/dev/zero.ord", es::FichierIntrouvable},
  };
  for (const auto& c : cas) EXPECT_EQ(codeDuChargement(c.nom), c.code) << c.nom;
}

TEST(Chargeur, DevicesFailAtOnceInsteadOfReadingWithoutEnd) {
  unsigned char tampon[16];
  // None of these is a file of fixed size, so each must throw rather than fill the buffer.
  for (const char* dev : {"/dev/zero", "/dev/null", "/dev/urandom"})
    EXPECT_THROW(lireDebutFichier(dev, tampon, sizeof tampon), ErreurES) << dev;
}

TEST(Chargeur, TheBytesAfterTheRecordAreCounted) {
  DossierTemporaire d;
  const auto image = imageMatch();
  const std::pair<std::size_t, std::uint64_t> cas[] = {{0, 0}, {1, 1}, {5, 5}, {20000, 20000}};
  for (const auto& [ajout, attendu] : cas) {
    std::vector<unsigned char> fichier(image.begin(), image.end());
    // The 0x7A filler follows the record; the count must equal the bytes added, 0 up to 20000,
    // while the buffer holds exactly the record.
    fichier.resize(fichier.size() + ajout, 0x7A);
    ecrireFichier(d / "j12.ord", fichier);
    std::array<unsigned char, TEquipeMatch::Taille> lu{};
    EXPECT_EQ(lireRecordEtReste(d / "j12.ord", lu.data(), lu.size()), attendu) << ajout;
    EXPECT_TRUE(std::equal(lu.begin(), lu.end(), image.begin())) << ajout;
  }
  // A device that never ends is no file with bytes after its record.
  std::array<unsigned char, 16> tampon{};
  try {
    lireRecordEtReste("/dev/zero", tampon.data(), tampon.size());
    ADD_FAILURE() << "/dev/zero read as a file";
  } catch (const ErreurES& e) {
    EXPECT_EQ(e.code(), es::AccesRefuse);
  }
}

TEST(Chargeur, MessagesByNumber) {
  // Small codes have fixed texts, an unknown one falls back to Erreur E/S and its number, and
  // errno values go through codeES first; 1000 + 4095 falls back too.
  const std::pair<int, const char*> cas[] = {
      {2, "Fichier introuvable"},
      {3, "Nom de fichier incorrect"},
      {4, "Trop de fichiers ouverts"},
      {5, "Accès au fichier refusé"},
      {32, "Le fichier est utilisé par un autre programme"},
      {100, "Lecture au delà de la fin de fichier"},
      {101, "Disque plein"},
      {106, "Saisie numérique incorrecte"},
      {123, "Erreur E/S 123"},
      {codeES(ELOOP, "/a/b.ord"), "Trop de liens symboliques (boucle de liens)"},
      {codeES(ENAMETOOLONG, "/a/b.ord"), "Nom de fichier trop long"},
      {codeES(EIO, "/a/b.ord"), "Erreur matérielle de lecture ou d'écriture"},
      {codeES(ENXIO, "/a/b.ord"), "Périphérique absent"},
      {1000 + 4095, "Erreur E/S 5095"},  // no system error of that number
  };
  for (const auto& [code, texte] : cas) EXPECT_STREQ(ErreurES(code).what(), texte);
}

TEST(Chargeur, NomSansCheminKeepsWhatFollowsTheLastBackslash) {
  const std::pair<std::string, std::string> cas[] = {
      {"C:\\Mes Documents\\Equipes\\lyon.ord", "lyon.ord"},
      {"lyon.ord", "lyon.ord"},
      {"C:\\Equipes\\", ""},
      {"", ""},
      {"C:lyon.ord", "C:lyon.ord"},
      {"a/b\\c", "c"},
      {"a\\b/c", "b/c"},
  };
  // Only the backslash separates: a slash stays and a drive prefix is kept, a trailing backslash
  // leaves nothing; NomAffiche also cuts at slashes.
  for (auto [nom, attendu] : cas) {
    NomSansChemin(nom);
    EXPECT_EQ(nom, attendu);
  }
  EXPECT_EQ(NomAffiche("/home/moi/Equipes/lyon.zbki"), "lyon.zbki");
  EXPECT_EQ(NomAffiche("C:\\Equipes\\lyon.zbki"), "lyon.zbki");
}

TEST(Chargeur, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
  DossierTemporaire d;
  const std::string nom = d / "ordres.ord";
  // The old file is larger than the record, so an exact match afterwards shows none of its tail
  // survives, and one folder entry shows no temporary file is left.
  ecrireFichier(nom, std::string(20000, 'x'));
  const auto image = imageMatch();
  ecrireFichierAtomique(nom, image.data(), image.size());
  EXPECT_EQ(zbk::test::lireFichier(nom), std::vector<unsigned char>(image.begin(), image.end()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.chemin()), {}), 1);

  try {
    ecrireFichierAtomique(d / "absent/ordres.ord", image.data(), image.size());
    ADD_FAILURE() << "writing into a missing folder must fail";
  } catch (const ErreurES& e) {
    EXPECT_EQ(e.code(), es::CheminIntrouvable);
  }
  try {
    ecrireFichierAtomique("/proc/ordres.ord", image.data(), image.size());
    ADD_FAILURE() << "writing into /proc must fail";
  } catch (const ErreurES& e) {
    EXPECT_NE(e.code(), 0);
  }
}

TEST(Chargeur, AnExistingFileThatRefusesWritingIsNotReplaced) {
  // Root ignores permission bits: the write is tried as "nobody", for whom a
  // root file of mode 0444 in a folder open to all refuses writing.
  DossierTemporaire d;
  ::chmod(d.chemin().c_str(), 0777);
  const std::string nom = d / "ordres.ord";
  ecrireFichier(nom, std::string("anciens ordres"));
  ::chmod(nom.c_str(), 0444);
  // Returns 0 or the game number; AccesRefuse fits in an exit status, which the child uses to pass
  // it back.
  const auto essai = [&nom] {
    const auto image = imageMatch();
    try {
      ecrireFichierAtomique(nom, image.data(), image.size());
      return 0;
    } catch (const ErreurES& e) {
      return e.code();
    }
  };
  int code = 0;
  // As root the mode would be ignored, so a child drops identity; 99 is kept for a failed switch,
  // and _exit skips the test framework's cleanup in the copy.
  if (::geteuid() == 0) {
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
      ::_exit(essai());
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat));
    ASSERT_NE(WEXITSTATUS(etat), 99) << "cannot become nobody";
    code = WEXITSTATUS(etat);
  } else {
    code = essai();
  }
  EXPECT_EQ(code, es::AccesRefuse);
  // The old contents must remain whole after the refused write.
  const auto reste = zbk::test::lireFichier(nom);
  EXPECT_TRUE(std::string(reste.begin(), reste.end()) == "anciens ordres") << "replaced";
}
