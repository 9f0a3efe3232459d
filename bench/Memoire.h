// The memory the benchmark's own process holds, as the kernel counts it.
#pragma once

#include <fstream>
#include <string>

namespace zbk::bench {

// VmRSS of /proc/self/status, in KiB; 0 when it cannot be read.
inline long rssKio() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("VmRSS:", 0) == 0) return std::stol(ligne.substr(6));
  return 0;
}

}  // namespace zbk::bench
