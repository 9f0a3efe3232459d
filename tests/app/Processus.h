// The built program as a process (ZOVIV_PROGRAMME), driven by a script
// (ZOVIV_PILOTE) in a session of its own, and killed if it is still running.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/Fichiers.h"

namespace zbk::test {

// The program started on `arguments`, played by `script`, with its data,
// settings and session under `donnees`. Several programs of one session share
// `donnees`, each under its own `nom`; `dossier`: where it is started.
class Programme {
 public:
  Programme(const DossierTemporaire& donnees, const std::string& script,
            const std::vector<std::string>& arguments, const std::string& nom = "",
            const std::string& dossier = "")
      : journal_(donnees / (nom.empty() ? "journal.txt" : nom + ".journal")) {
    const std::string fichierScript = donnees / (nom.empty() ? "script.txt" : nom + ".script");
    std::ofstream(fichierScript) << script;
    // A session of its own: no other running program answers for this one.
    const std::string execution = donnees / "run";
    std::filesystem::create_directories(execution);
    std::filesystem::permissions(execution, std::filesystem::perms::owner_all);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      // The French texts the scripts expect, whatever the machine's locale.
      ::setenv("LANGUAGE", "fr", 1);
      ::setenv("XDG_DATA_HOME", (donnees / "share").c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (donnees / "config").c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", execution.c_str(), 1);
      ::setenv("ZOVIV_PILOTE", fichierScript.c_str(), 1);
      if (!::freopen(journal_.c_str(), "a", stderr)) ::_exit(127);
      if (!dossier.empty() && ::chdir(dossier.c_str()) != 0) ::_exit(127);
      std::vector<char*> argv{const_cast<char*>(ZOVIV_PROGRAMME)};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }
  ~Programme() {
    if (pid_ > 0 && !fini_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // Waits for the program to end by itself; its exit status, or -1.
  int attendreFin() {
    for (int k = 0; k < 1200; ++k) {
      int etat = 0;
      if (::waitpid(pid_, &etat, WNOHANG) == pid_) {
        fini_ = true;
        return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  void tuer() {
    ASSERT_EQ(::kill(pid_, SIGKILL), 0);
    int etat = 0;
    ASSERT_EQ(::waitpid(pid_, &etat, 0), pid_);
    EXPECT_TRUE(WIFSIGNALED(etat));
    fini_ = true;
  }
  // SIGSTOP, SIGCONT...
  void signaler(int signal) { ASSERT_EQ(::kill(pid_, signal), 0); }
  std::string journal() const {
    const auto o = zbk::test::lireFichier(journal_);
    return {o.begin(), o.end()};
  }

 private:
  std::string journal_;
  pid_t pid_ = -1;
  bool fini_ = false;
};

inline bool attendreFichier(const std::string& chemin) {
  for (int k = 0; k < 1200; ++k) {
    if (std::filesystem::exists(chemin)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace zbk::test
