// A file descriptor closed on every way out.
#pragma once

#include <unistd.h>

#include <utility>

namespace zbk {

class Descripteur {
 public:
  explicit Descripteur(int fd) : fd_(fd) {}
  ~Descripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  int get() const { return fd_; }
  // Gives the descriptor up, to close it by hand and check the result.
  int liberer() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace zbk
