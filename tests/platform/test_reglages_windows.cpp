// The settings on Windows: where Windows programs keep theirs, in the
// user's own part of the registry, no file anywhere.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/FichiersRecents.h"
#include "platform/Reglages.h"
#include "support/Reglages.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// The value's type in HKEY_CURRENT_USER\Software\zoviv\zoviv, or 0 when absent.
DWORD typeDeLaValeur(const wchar_t* nom) {
  HKEY cle = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\zoviv\\zoviv", 0, KEY_READ, &cle) !=
      ERROR_SUCCESS)
    return 0;
  DWORD type = 0;
  const LONG lu = ::RegQueryValueExW(cle, nom, nullptr, &type, nullptr, nullptr);
  ::RegCloseKey(cle);
  return lu == ERROR_SUCCESS ? type : 0;
}

}  // namespace

TEST(Reglages, KeptInTheUsersPartOfTheRegistry) {
  ReglagesTemporaires r;
  EXPECT_EQ(cheminReglages(), QStringLiteral("HKEY_CURRENT_USER\\Software\\zoviv\\zoviv"));
  EXPECT_EQ(typeDeLaValeur(L"fichiersRecents"), 0u);
  noterFichierRecent(QStringLiteral("C:/Équipes/lyon.zbki"));
  attendreReglages();
  EXPECT_NE(typeDeLaValeur(L"fichiersRecents"), 0u) << "not written to the registry";
  EXPECT_EQ(fichiersRecents(), QStringList{"C:/Équipes/lyon.zbki"});
  EXPECT_EQ(avertissementReglages(), QString()) << "nothing in the registry is set aside";
}
