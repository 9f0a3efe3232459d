/*
 * Checks raisonSansAffichage, the one-line reason given when no graphical display can be reached.
 * Each test starts with QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY unset, through an
 * Environnement that saves them first and puts them back when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Affichage.h"

using zbk::raisonSansAffichage;

namespace {

// Sets the display variables for one test and puts them back afterwards.
class Environnement {
 public:
  // Saves each variable's value, or nullopt when it is unset, then unsets all three.
  Environnement() {
    for (const char* v : Variables)
      anciennes_.emplace_back(
          v, std::getenv(v) ? std::optional<std::string>(std::getenv(v)) : std::nullopt);
    for (const char* v : Variables) ::unsetenv(v);
  }
  // Puts back each saved value, and unsets again any variable that was unset at the start.
  ~Environnement() {
    for (const auto& [v, valeur] : anciennes_)
      valeur ? ::setenv(v, valeur->c_str(), 1) : ::unsetenv(v);
  }
  static void fixer(const char* v, const char* valeur) { ::setenv(v, valeur, 1); }

 private:
  static constexpr const char* Variables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::pair<const char*, std::optional<std::string>>> anciennes_;
};

}  // namespace

TEST(Affichage, WithoutADisplayTheProgramSaysSoInOneLine) {
  Environnement e;
  const std::string raison = raisonSansAffichage();
  EXPECT_NE(raison.find("aucun affichage graphique"), std::string::npos) << raison;
  EXPECT_EQ(raison.find('\n'), std::string::npos);
}

// A DISPLAY that is set but does not answer is named in the message.
TEST(Affichage, ADisplayThatDoesNotAnswerIsNamed) {
  Environnement e;
  Environnement::fixer("DISPLAY", ":987");
  EXPECT_EQ(raisonSansAffichage(), "zoviv : l'affichage graphique :987 ne répond pas.");
}

TEST(Affichage, InEnglishTheReasonIsEnglishTheDisplayNamedAsGiven) {
  Environnement e;
  EXPECT_EQ(raisonSansAffichage(zbk::Langue::Anglais),
            "zoviv: no graphical display available (neither DISPLAY nor WAYLAND_DISPLAY is set).");
  // A name with a non-ASCII byte comes back byte for byte in both languages.
  Environnement::fixer("DISPLAY", ":987\xe9");
  EXPECT_EQ(raisonSansAffichage(zbk::Langue::Anglais),
            "zoviv: the graphical display :987\xe9 does not answer.");
  EXPECT_EQ(raisonSansAffichage(zbk::Langue::Francais),
            "zoviv : l'affichage graphique :987\xe9 ne répond pas.");
}

// An explicit platform gives an empty reason: nothing is reported before Qt tries it.
TEST(Affichage, AnExplicitPlatformWithoutDisplayIsLeftToQt) {
  Environnement e;
  Environnement::fixer("QT_QPA_PLATFORM", "offscreen");
  EXPECT_EQ(raisonSansAffichage(), "");
}
