// Reading and saving through the Windows calls: what only Windows has
// (attributes, sharing, device names, UTF-16 names, the old 260 limit).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "formats/Chargeur.h"
#include "formats/CompteRendu.h"
#include "formats/Ecriture.h"
#include "formats/Erreurs.h"
#include "formats/SystemeWindows.h"
#include "support/Fichiers.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::ecrireFichier;

namespace {

// Equal-size buffers with different fill bytes, so a read-back tells the old content from the new.
const std::vector<unsigned char> Ancien(12092, 0x41);
const std::vector<unsigned char> Nouveau(12092, 0x4E);

// Returns the ErreurES message of a failed save, or "" when it succeeded.
std::string sauver(const std::string& nom) {
  try {
    ecrireFichierAtomique(nom, Nouveau.data(), Nouveau.size());
  } catch (const ErreurES& e) {
    return e.what();
  }
  return "";
}

// Reads the first Ancien.size() bytes with lireDebutFichier; octets receives them only when the
// read succeeded, and the return is the error message or "".
std::string lire(const std::string& nom, std::vector<unsigned char>* octets = nullptr) {
  std::vector<unsigned char> tampon(Ancien.size());
  try {
    lireDebutFichier(nom, tampon.data(), tampon.size());
  } catch (const ErreurES& e) {
    return e.what();
  }
  if (octets) *octets = tampon;
  return "";
}

std::wstring large(const std::string& nom) {
  return windows::cheminLarge(nom);
}

// The names in a folder, as Windows lists them, in UTF-8.
std::vector<std::string> entrees(const DossierTemporaire& d) {
  std::vector<std::string> noms;
  WIN32_FIND_DATAW f{};
  // "\\*" lists every entry; an invalid handle means nothing could be listed, and a valid one must
  // be closed with FindClose.
  const HANDLE h = ::FindFirstFileW((large(d.chemin().string()) + L"\\*").c_str(), &f);
  if (h == INVALID_HANDLE_VALUE) return noms;
  do {
    const std::wstring n = f.cFileName;
    // FindFirstFileW also returns . and .., which are skipped.
    if (n != L"." && n != L"..") noms.push_back(windows::versUtf8(n));
  } while (::FindNextFileW(h, &f));
  ::FindClose(h);
  return noms;
}

}  // namespace

TEST(FichiersWindows, AccentedNamesAreSavedAndReadUnderTheirUnicodeName) {
  DossierTemporaire d;
  // Accents and an en dash check that the UTF-8 name reaches the file system through UTF-16
  // unchanged and lists back the same.
  const std::string nom = d / "Équipe de Sète – été.ord";
  ASSERT_EQ(sauver(nom), "");
  EXPECT_EQ(entrees(d), std::vector<std::string>{"Équipe de Sète – été.ord"});
  std::vector<unsigned char> lu;
  ASSERT_EQ(lire(nom, &lu), "");
  EXPECT_EQ(lu, Nouveau);
}

TEST(FichiersWindows, ReplacingKeepsTheFileAttributesAndLeavesNoTemporary) {
  DossierTemporaire d;
  const std::string nom = d / "j12.ord";
  ecrireFichier(nom, Ancien);
  ASSERT_TRUE(::SetFileAttributesW(large(nom).c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_EQ(sauver(nom), "");
  EXPECT_NE(::GetFileAttributesW(large(nom).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u)
      << "ReplaceFileW keeps the replaced file's attributes";
  std::vector<unsigned char> lu;
  ASSERT_EQ(lire(nom, &lu), "");
  EXPECT_EQ(lu, Nouveau);
  EXPECT_EQ(entrees(d), std::vector<std::string>{"j12.ord"});
}

TEST(FichiersWindows, AReadOnlyFileIsRefusedAndLeftAsItWas) {
  DossierTemporaire d;
  const std::string nom = d / "j12.ord";
  ecrireFichier(nom, Ancien);
  ASSERT_TRUE(::SetFileAttributesW(large(nom).c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(sauver(nom), "Accès au fichier refusé");
  std::vector<unsigned char> lu;
  EXPECT_EQ(lire(nom, &lu), "") << "a read-only file still loads";
  EXPECT_EQ(lu, Ancien);
  EXPECT_EQ(entrees(d), std::vector<std::string>{"j12.ord"});
  ::SetFileAttributesW(large(nom).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FichiersWindows, AFileHeldByAnotherProgramGetsItsOwnMessage) {
  DossierTemporaire d;
  const std::string nom = d / "j12.ord";
  ecrireFichier(nom, Ancien);
  // Held as a program that shares nothing holds it.
  const HANDLE h = ::CreateFileW(large(nom).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // With share mode 0 no other open succeeds, reading included, so both the read and the save must
  // report the file as in use.
  EXPECT_EQ(lire(nom), "Le fichier est utilisé par un autre programme");
  EXPECT_EQ(sauver(nom), "Le fichier est utilisé par un autre programme");
  ::CloseHandle(h);
  std::vector<unsigned char> lu;
  ASSERT_EQ(lire(nom, &lu), "");
  EXPECT_EQ(lu, Ancien) << "the held file was left as it was";
  EXPECT_EQ(entrees(d), std::vector<std::string>{"j12.ord"});
}

TEST(FichiersWindows, DeviceNamesAreNoDocuments) {
  DossierTemporaire d;
  // Device names are reserved whatever their case, with an extension, or with a space before the
  // extension.
  for (const char* nom : {"CON", "nul.ord", "Com1.zbk", "LPT9.zbki", "aux .cr", "PRN"}) {
    EXPECT_EQ(lire(d / nom), "Nom de fichier incorrect") << nom;
    EXPECT_EQ(sauver(d / nom), "Nom de fichier incorrect") << nom;
  }
  // None of the refused saves created an entry.
  EXPECT_TRUE(entrees(d).empty());
  // Names that only begin like a device are ordinary.
  for (const char* nom : {"console.ord", "COM10.ord", "nulle.ord"}) EXPECT_EQ(sauver(d / nom), "");
}

TEST(FichiersWindows, NamesLongerThanTheOld260LimitWork) {
  DossierTemporaire d;
  std::string dossier = d.chemin().string();
  for (int i = 0; i < 3; ++i) {
    // Three folders of 90 characters take the path past 260 without any single name passing 255.
    dossier += "\\" + std::string(90, static_cast<char>('a' + i));
    ASSERT_TRUE(::CreateDirectoryW(large(dossier).c_str(), nullptr)) << dossier.size();
  }
  const std::string nom = dossier + "\\équipe.ord";
  ASSERT_GT(nom.size(), 300u);
  ASSERT_EQ(sauver(nom), "");
  std::vector<unsigned char> lu;
  ASSERT_EQ(lire(nom, &lu), "");
  EXPECT_EQ(lu, Nouveau);
  ASSERT_EQ(sauver(nom), "") << "replacing too";
  std::string rapport(20, 'x');
  // A report is saved and read in the same long folder, so both go beyond the old limit too.
  ecrireFichierAtomique(dossier + "\\j12.cr",
                        reinterpret_cast<const unsigned char*>(rapport.data()), rapport.size());
  EXPECT_EQ(lireCompteRendu(dossier + "\\j12.cr"), rapport);
}

TEST(FichiersWindows, MissingFilesAndFoldersKeepTheGameNumbers) {
  DossierTemporaire d;
  ::CreateDirectoryW(large(d / "dossier.zbki").c_str(), nullptr);
  // A missing file and a file in a missing folder get different messages, and a folder opened as a
  // file is refused access for reading and saving alike.
  EXPECT_EQ(lire(d / "absent.zbki"), "Fichier introuvable");
  EXPECT_EQ(lire(d / "pas-de-dossier\\absent.zbki"), "Nom de fichier incorrect");
  EXPECT_EQ(lire(d / "dossier.zbki"), "Accès au fichier refusé");
  EXPECT_EQ(sauver(d / "pas-de-dossier\\j12.ord"), "Nom de fichier incorrect");
  EXPECT_EQ(sauver(d / "dossier.zbki"), "Accès au fichier refusé");
}
