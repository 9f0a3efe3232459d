// Something named like a document that can be neither read nor waited for:
// on Linux a FIFO that nobody writes to (opening it must not block), on
// Windows a file that another program holds open without sharing it.
#pragma once

#include <string>

#include "support/Fichiers.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace zbk::test {

class Illisible {
 public:
  explicit Illisible(const std::string& nom) {
#ifdef _WIN32
    poignee_ = ::CreateFileW(cheminFlux(nom).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    pret_ = poignee_ != INVALID_HANDLE_VALUE;
#else
    pret_ = ::mkfifo(nom.c_str(), 0600) == 0;
#endif
  }
  ~Illisible() {
#ifdef _WIN32
    if (pret_) ::CloseHandle(poignee_);
#endif
  }
  Illisible(const Illisible&) = delete;
  Illisible& operator=(const Illisible&) = delete;

  bool pret() const {
    return pret_;
  }

 private:
  bool pret_ = false;
#ifdef _WIN32
  HANDLE poignee_ = INVALID_HANDLE_VALUE;
#endif
};

}  // namespace zbk::test
