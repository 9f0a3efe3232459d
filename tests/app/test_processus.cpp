// The real program as a process: a draft survives kill -9 and the entry
// taken back saves the same bytes as one never interrupted.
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

using zbk::test::DossierTemporaire;

namespace {

const std::string Equipe = ZBK_SOURCE_DIR "/examples/zoviv.zbki";

// One footballer: the position typed, then his name in his own sheet.
struct Place {
  const char* position;
  const char* nom;
};

// A home line-up of the example team, no offside trap.
const std::vector<Place> Onze = {
    {"GB", "Jean-Pierre Bréval"}, {"LB", "Xavier Rouquette"}, {"DF", "Stéphane Lefèvre"},
    {"DF", "Hervé Castagnède"},   {"DF", "Mathieu Garnier"},  {"MT", "Cédric Bonnafé"},
    {"MT", "Sébastien Maurel"},   {"MT", "Olivier Dumas"},    {"AV", "Benoît Charrier"},
    {"AV", "Karim Belkacem"},     {"AV", "Yannick Oudin"}};

std::string placer(std::size_t debut, std::size_t fin) {
  std::string s;
  for (std::size_t k = debut; k < fin; ++k) {
    if (k > 0) s += "clic JSuivant\n";
    s += std::string("taper BoitePosition ") + Onze[k].position + "\n";
    s += std::string("joueur ") + Onze[k].nom + "\n";
  }
  return s;
}

// From footballer `debut` to the saved file, then the program is left.
std::string finir(std::size_t debut, const std::string& ordres) {
  return placer(debut, Onze.size()) +
         "clic BoutonPeno\n"
         "taper QNomJoueur Benoît Charrier\n"
         "clic BoutonSuite\n"
         "taper QAvDF 2\ntaper QAvMT 2\ntaper QAvAV 2\nclic BFin\n"  // home advantage
         "clic BOui\ntaper QAvGB 2\ntaper QAvDF 4\nclic BFin\n"      // hard play
         "sauvegarde " +
         ordres +
         "\n"
         "clic BNon\n"  // no motivation points: the save
         "quitter\n";
}

class Programme {
 public:
  Programme(const DossierTemporaire& donnees, const std::string& script,
            const std::vector<std::string>& arguments)
      : journal_(donnees / "journal.txt") {
    const std::string fichierScript = donnees / "script.txt";
    std::ofstream(fichierScript) << script;
    // A session of its own: no other running program answers for this one.
    const std::string execution = donnees / "run";
    std::filesystem::create_directories(execution);
    std::filesystem::permissions(execution, std::filesystem::perms::owner_all);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("XDG_DATA_HOME", (donnees / "share").c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (donnees / "config").c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", execution.c_str(), 1);
      ::setenv("ZOVIV_PILOTE", fichierScript.c_str(), 1);
      if (!::freopen(journal_.c_str(), "a", stderr)) ::_exit(127);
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
  std::string journal() const {
    const auto o = zbk::test::lireFichier(journal_);
    return {o.begin(), o.end()};
  }

 private:
  std::string journal_;
  pid_t pid_ = -1;
  bool fini_ = false;
};

bool attendreFichier(const std::string& chemin) {
  for (int k = 0; k < 1200; ++k) {
    if (std::filesystem::exists(chemin)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

std::vector<std::string> brouillons(const DossierTemporaire& donnees) {
  std::vector<std::string> trouves;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(donnees / "share", ec))
    if (e.path().extension() == ".brouillon") trouves.push_back(e.path().string());
  return trouves;
}

// The start-up question "Voulez-vous saisir une équipe?" answered OUI.
const std::string OuiSaisie = "modal 6\nclic BoutonDom\nclic BoutonHJNon\n";

}  // namespace

TEST(Processus, DraftSurvivesKill9AndTheEntryTakenBackSavesTheSameBytes) {
  DossierTemporaire sorties;

  // The reference: the same entry, never interrupted.
  DossierTemporaire donneesRef;
  const std::string reference = sorties / "reference.ord";
  {
    Programme p(donneesRef, OuiSaisie + placer(0, 3) + finir(3, reference), {Equipe});
    ASSERT_EQ(p.attendreFin(), 0) << p.journal();
  }
  ASSERT_EQ(zbk::test::lireFichier(reference).size(), 12092u);
  EXPECT_TRUE(brouillons(donneesRef).empty()) << "saving deletes the draft";

  // Three footballers placed, then the program is killed.
  DossierTemporaire donnees;
  {
    Programme p(donnees, OuiSaisie + placer(0, 3) + "marque " + (sorties / "trois") + "\n",
                {Equipe});
    ASSERT_TRUE(attendreFichier(sorties / "trois")) << p.journal();
    p.tuer();
  }
  ASSERT_EQ(brouillons(donnees).size(), 1u);

  // Started again without any file: the draft is offered, taken back, finished.
  const std::string repris = sorties / "repris.ord";
  {
    Programme p(donnees, "question oui\n" + finir(3, repris), {});
    ASSERT_EQ(p.attendreFin(), 0) << p.journal();
    EXPECT_NE(p.journal().find("question Une saisie non terminée de Olympique de Zoviv ("),
              std::string::npos)
        << p.journal();
  }
  EXPECT_EQ(zbk::test::lireFichier(repris), zbk::test::lireFichier(reference));
  EXPECT_TRUE(brouillons(donnees).empty()) << "saving deletes the draft";
}

TEST(Processus, DraftRefusedAtStartUpIsDeleted) {
  DossierTemporaire sorties;
  DossierTemporaire donnees;
  {
    Programme p(donnees, OuiSaisie + placer(0, 1) + "marque " + (sorties / "un") + "\n", {Equipe});
    ASSERT_TRUE(attendreFichier(sorties / "un")) << p.journal();
    p.tuer();
  }
  ASSERT_EQ(brouillons(donnees).size(), 1u);
  {
    Programme p(donnees, "question non\nquitter\n", {});
    ASSERT_EQ(p.attendreFin(), 0) << p.journal();
    EXPECT_NE(p.journal().find("question Une saisie non terminée"), std::string::npos);
  }
  EXPECT_TRUE(brouillons(donnees).empty());
}
