// The single instance on Windows: a named pipe that only this user on this
// machine may open; the files of a later start reach the running program
// whole and in order.
#include <aclapi.h>
#include <gtest/gtest.h>
#include <sddl.h>
#include <windows.h>

#include <QSignalSpy>
#include <QTest>
#include <iostream>

#include "platform/InstanceUnique.h"
#include "support/Instance.h"
#include "support/Systeme.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// Where a later start knocks: the socket's name made a pipe's.
std::wstring nomDuTube() {
  std::wstring nom = InstanceUnique::nomSocket().toStdWString();
  for (wchar_t& c : nom)
    if (c == L'\\' || c == L'/' || c == L':') c = L'_';
  return L"\\\\.\\pipe\\zoviv-" + nom.substr(nom.size() > 200 ? nom.size() - 200 : 0);
}

std::wstring sidDeCeProcessus() {
  HANDLE jeton = nullptr;
  ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &jeton);
  DWORD taille = 0;
  ::GetTokenInformation(jeton, TokenUser, nullptr, 0, &taille);
  std::string tampon(taille, '\0');
  LPWSTR sid = nullptr;
  std::wstring texte;
  if (::GetTokenInformation(jeton, TokenUser, tampon.data(), taille, &taille) &&
      ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(tampon.data())->User.Sid, &sid)) {
    texte = sid;
    ::LocalFree(sid);
  }
  ::CloseHandle(jeton);
  return texte;
}

}  // namespace

TEST(InstanceWindows, TheFilesGoToTheInstanceWholeAndInOrder) {
  InstanceUnique premiere;
  ASSERT_FALSE(premiere.confierOuDevenir({}));
  ASSERT_TRUE(premiere.estInstance());
  QSignalSpy recus(&premiere, &InstanceUnique::fichiersRecus);
  // As Explorer hands several selected files to one start: in order, with
  // accents, and a name longer than 260 characters.
  const QStringList cas[] = {
      {QStringLiteral("C:/Equipes/j12.ord"), QStringLiteral("D:/j13.ord")},
      {QStringLiteral("C:/Équipes/Olympique de Zoviv.zbki")},
      {QStringLiteral("C:/") + QString(300, QLatin1Char('x')) + ".cr"},
      {},  // a bare start shows the frame
  };
  for (const QStringList& fichiers : cas) {
    SCOPED_TRACE(fichiers.join(QLatin1Char('|')).left(60).toStdString());
    const qsizetype avant = recus.size();
    EXPECT_TRUE(confierDepuisUnAutreFil(fichiers));
    ASSERT_TRUE(QTest::qWaitFor([&] { return recus.size() == avant + 1; }, 5000));
    EXPECT_EQ(recus.back().at(0).toStringList(), fichiers);
  }
}

TEST(InstanceWindows, ThePipesAccessListNamesThisUserAlone) {
  InstanceUnique premiere;
  ASSERT_FALSE(premiere.confierOuDevenir({}));
  HANDLE tube =
      ::CreateFileW(nomDuTube().c_str(), READ_CONTROL, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(tube, INVALID_HANDLE_VALUE) << "the pipe is not where a later start looks";
  PSECURITY_DESCRIPTOR descripteur = nullptr;
  const DWORD lu = ::GetSecurityInfo(tube, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                     nullptr, nullptr, nullptr, &descripteur);
  ::CloseHandle(tube);
  LPWSTR sddl = nullptr;
  const bool texte = lu == ERROR_SUCCESS &&
                     ::ConvertSecurityDescriptorToStringSecurityDescriptorW(
                         descripteur, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &sddl, nullptr);
  const std::wstring acces = texte ? std::wstring(sddl) : std::wstring();
  if (sddl) ::LocalFree(sddl);
  if (descripteur) ::LocalFree(descripteur);
  // All access for this user alone: Windows shows the rights it mapped
  // (FA), Wine those it was given (GA).
  const std::wstring sid = sidDeCeProcessus();
  EXPECT_TRUE(acces == L"D:P(A;;FA;;;" + sid + L")" || acces == L"D:P(A;;GA;;;" + sid + L")")
      << QString::fromStdWString(acces).toStdString();
  if (sousWine())
    std::cout << "Wine garde la liste d'accès du tube mais ne l'applique pas : seul un vrai "
                 "Windows montre que les autres utilisateurs sont refusés.\n";
}
