// What the Windows side of the readers and writers shares: names in UTF-16,
// handles closed on every way out, Windows errors turned into the game's.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>
#include <utility>

namespace zbk::windows {

// The UTF-8 name as Windows takes it: UTF-16, backslashes, and past the old
// 260-character limit the "\\?\" form, which lifts it.
std::wstring cheminLarge(const std::string& nom);
// UTF-8 to UTF-16 and back, nothing else changed.
std::wstring versLarge(const std::string& texte);
std::string versUtf8(const std::wstring& texte);

// CON, NUL, COM1 ... name devices in every folder, whatever the extension.
bool nomReserve(const std::string& nom);

// The game's number for a Windows error met on `chemin` (see codeES).
int codeESWindows(DWORD erreur, const std::string& chemin);
[[noreturn]] void echec(DWORD erreur, const std::string& nom);

class Poignee {
 public:
  explicit Poignee(HANDLE h) : h_(h) {}
  ~Poignee() {
    if (valide()) ::CloseHandle(h_);
  }
  Poignee(Poignee&& autre) noexcept : h_(std::exchange(autre.h_, INVALID_HANDLE_VALUE)) {}
  Poignee(const Poignee&) = delete;
  Poignee& operator=(const Poignee&) = delete;
  Poignee& operator=(Poignee&&) = delete;
  HANDLE get() const { return h_; }
  bool valide() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  // Closes now, to check the result.
  bool fermer() { return ::CloseHandle(std::exchange(h_, INVALID_HANDLE_VALUE)) != 0; }

 private:
  HANDLE h_;
};

// Opens an existing file to read, shared with every other reader and writer
// (another program's open file stays readable); a device is refused.
// Throws ErreurES.
Poignee ouvrirEnLecture(const std::string& nom);

}  // namespace zbk::windows
