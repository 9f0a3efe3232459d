// A folder that even root cannot write into, or a file that even root cannot
// change, for the time of a test.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace zbk::test {

// Root ignores permission bits; the immutable flag stops it too. Not every
// file system has the flag: `fige()` says whether it took.
class DossierFige {
 public:
  explicit DossierFige(const std::filesystem::path& dossier)
      : fd_(::open(dossier.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &drapeaux_) == 0) {
      const int figes = drapeaux_ | FS_IMMUTABLE_FL;
      fige_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &figes) == 0;
    }
  }
  ~DossierFige() {
    if (fige_) ::ioctl(fd_, FS_IOC_SETFLAGS, &drapeaux_);
    if (fd_ >= 0) ::close(fd_);
  }
  DossierFige(const DossierFige&) = delete;
  DossierFige& operator=(const DossierFige&) = delete;

  bool fige() const { return fige_; }

 private:
  int fd_;
  int drapeaux_ = 0;
  bool fige_ = false;
};

// The same flag on a file.
using FichierFige = DossierFige;

}  // namespace zbk::test
