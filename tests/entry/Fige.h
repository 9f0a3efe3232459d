// A folder that even root cannot write into, or a file that even root cannot
// change, for the time of a test.
#pragma once

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace zbk::test {

#ifdef _WIN32
// Windows: a file marked read-only, which no program may write, whoever runs it.
class FichierFige {
 public:
  explicit FichierFige(const std::filesystem::path& fichier)
      : nom_(fichier.wstring()), attributs_(::GetFileAttributesW(nom_.c_str())) {
    fige_ = attributs_ != INVALID_FILE_ATTRIBUTES &&
            ::SetFileAttributesW(nom_.c_str(), attributs_ | FILE_ATTRIBUTE_READONLY);
  }
  ~FichierFige() {
    if (fige_) ::SetFileAttributesW(nom_.c_str(), attributs_);
  }
  FichierFige(const FichierFige&) = delete;
  FichierFige& operator=(const FichierFige&) = delete;

  bool fige() const { return fige_; }

 private:
  std::wstring nom_;
  DWORD attributs_;
  bool fige_ = false;
};
#else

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
#endif

}  // namespace zbk::test
