// What a test process keeps apart from the user's own and from the other
// test processes running at the same time. On Linux the XDG variables set
// by main_qt.cpp do it all; Windows reads no such variables, so the
// registry's user part and the application's data folder are made this
// process's own.
#pragma once

#ifdef _WIN32
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <string>
#endif

namespace zbk::test {

#ifdef _WIN32
class Isolement {
 public:
  Isolement() : cle_(L"Software\\zoviv-essais\\" + std::to_wstring(::GetCurrentProcessId())) {
    // HKEY_CURRENT_USER stands for a key of this process while it runs.
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, cle_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                          &racine_, nullptr) == ERROR_SUCCESS)
      ::RegOverridePredefKey(HKEY_CURRENT_USER, racine_);
    // The data folders are named after the application.
    QCoreApplication::setApplicationName(
        QStringLiteral("zoviv-essai-%1").arg(::GetCurrentProcessId()));
  }
  ~Isolement() {
    for (auto lieu : {QStandardPaths::AppDataLocation, QStandardPaths::AppLocalDataLocation})
      QDir(QStandardPaths::writableLocation(lieu)).removeRecursively();
    if (!racine_) return;
    ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    ::RegCloseKey(racine_);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, cle_.c_str());
  }
  Isolement(const Isolement&) = delete;
  Isolement& operator=(const Isolement&) = delete;

 private:
  std::wstring cle_;
  HKEY racine_ = nullptr;
};
#else
struct Isolement {
  ~Isolement() {}  // nothing to undo; declared so that holding one is no unused variable
};
#endif

}  // namespace zbk::test
