/*
 * Tests the reading of match report files. compteRenduEnUtf8 turns raw bytes into UTF-8 text,
 * finsDeLigne rewrites every line end to the one asked for, and lireCompteRendu reads a whole file
 * from its path or throws a zbk::Erreur whose message is checked word for word. The cases cover
 * UTF-8 with and without a byte-order mark, Windows-1252, mixed CR, LF and CR LF, embedded NUL
 * bytes, and sizes right at and one past CapaciteCompteRendu.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "formats/CompteRendu.h"
#include "formats/Erreurs.h"
#include "support/Fichiers.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::ecrireFichier;

// One conversion case: the raw bytes of a report file and the text expected once they are decoded
// and their line ends rewritten to "\n".
struct CasCompteRendu {
  std::string_view octets;
  std::string_view texte;
};

TEST(CompteRendu, LineEndsAndEncodingAsTheReportWindowReadsThem) {
  using namespace std::string_view_literals;
  // The cases expect a lone CR and a CR LF to each give one LF, so "\r\r\n" is two line ends, and
  // a byte-order mark to be dropped when the rest is valid UTF-8.
  const CasCompteRendu cas[] = {
      {"", ""},
      {"a\r\nb\rc\nd", "a\nb\nc\nd"},
      {"\r\r\n\n\n\r", "\n\n\n\n\n"},
      {"fin\r", "fin\n"},
      {"\xEF\xBB\xBFMatch été\r\n", "Match été\n"},
      {"Match \xE9t\xE9 \x80\r\n", "Match été €\n"},
      // A byte-order mark followed by bytes that are not UTF-8: all of it is
      // Windows-1252.
      {"\xEF\xBB\xBF\xE9", "ï»¿é"},
      {"nul\0ici"sv, "nul\0ici"sv},
      // Line ends and non-ASCII bytes inside and at the edges of long runs.
      {"01234567\r89abcdef0123456\n\r\nxyz", "01234567\n89abcdef0123456\n\nxyz"},
      {"0123456789abcdef\xC3\xA9\r\n", "0123456789abcdefé\n"},
      {"0123456789abcdef\xE9", "0123456789abcdefé"},
      {"0123456789abcdefghijklm\xE9", "0123456789abcdefghijklmé"},
  };
  for (const CasCompteRendu& c : cas) {
    // Decoding comes first and line-end rewriting second; the expected text is streamed so a
    // failure shows which case it was.
    EXPECT_EQ(finsDeLigne(compteRenduEnUtf8(std::string(c.octets)), "\n"), c.texte) << c.texte;
  }
  // Rewriting to CR LF: the trailing "\n\r" counts as two line ends, so it yields two CR LF pairs.
  EXPECT_EQ(finsDeLigne("a\rb\nc\r\nd\n\r", "\r\n"), "a\r\nb\r\nc\r\nd\r\n\r\n");
}

TEST(CompteRendu, ReadWholeFromItsPath) {
  DossierTemporaire d;
  ecrireFichier(d / "j12.cr", std::string("Score : 2-1\r\n"));
  // The file comes back raw with its CR LF kept, because decoding and line-end rewriting are
  // separate steps.
  EXPECT_EQ(lireCompteRendu(d / "j12.cr"), "Score : 2-1\r\n");
  ecrireFichier(d / "vide.cr", std::string());
  // An empty file reads as an empty string rather than failing.
  EXPECT_EQ(lireCompteRendu(d / "vide.cr"), "");
}

TEST(CompteRendu, FailsWithTheWindowsMessages) {
  DossierTemporaire d;
  const std::string grand = d / "grand.cr";
  ecrireFichier(grand, std::string());
  // resize_file pads the empty file with zero bytes up to one byte past the capacity.
  std::filesystem::resize_file(grand, CapaciteCompteRendu + 1);
  const std::string juste = d / "juste.cr";
  ecrireFichier(juste, std::string());
  std::filesystem::resize_file(juste, CapaciteCompteRendu);
  ::mkfifo((d / "tube.cr").c_str(), 0600);
  std::filesystem::create_directory(d / "dossier.cr");

  // A file of exactly CapaciteCompteRendu bytes still loads whole; one byte more is refused below.
  EXPECT_EQ(lireCompteRendu(juste).size(), CapaciteCompteRendu);
  // A missing file, a FIFO and a directory all get the same open message, which names the file
  // without its folder.
  const std::pair<std::string, std::string> cas[] = {
      {grand, "Le texte dépasse la capacité du mémo"},
      {d / "absent.cr", "Ne peut ouvrir le fichier absent.cr"},
      {d / "tube.cr", "Ne peut ouvrir le fichier tube.cr"},
      {d / "dossier.cr", "Ne peut ouvrir le fichier dossier.cr"},
  };
  for (const auto& [nom, message] : cas) {
    try {
      lireCompteRendu(nom);
      // Reached only when lireCompteRendu returned instead of throwing.
      ADD_FAILURE() << "read: " << nom;
    } catch (const zbk::Erreur& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
}
