/*
 * Checks how lireArguments turns the words after the program name into a Commande: the action, the
 * json and nul flags, the team file, the --depuis list and the file names. Options may stand
 * anywhere after the command and take their value either as the next word or after "=". A "--"
 * ends the options. Each usage error is thrown as an ErreurUsage whose French message must match
 * exactly, with unprintable or non-UTF-8 bytes neutralised before they are quoted back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Arguments.h"

using namespace zbk::cli;

namespace {

// Lets each test write its arguments as a braced list.
Commande lire(std::vector<std::string_view> args) {
  return lireArguments(args);
}

}  // namespace

TEST(Arguments, OptionsStandAnywhereAfterTheCommand) {
  // Files keep their order with the options taken out from between them.
  const Commande c = lire({"check", "a.ord", "--team", "lyon.zbki", "b.ord", "--json"});
  EXPECT_EQ(c.action, Action::Verifier);
  EXPECT_TRUE(c.json);
  EXPECT_EQ(c.equipe, "lyon.zbki");
  EXPECT_EQ(c.fichiers, (std::vector<std::string_view>{"a.ord", "b.ord"}));

  const Commande egal = lire({"check", "--team=lyon.zbki", "a.ord"});
  EXPECT_EQ(egal.equipe, "lyon.zbki");
  EXPECT_FALSE(egal.json);

  const Commande montrer = lire({"show", "--json", "lyon.zbki"});
  EXPECT_EQ(montrer.action, Action::Montrer);
  // Without --team the team file stays unset, even when another option is given.
  EXPECT_FALSE(montrer.equipe);
}

TEST(Arguments, DoubleDashMakesTheRestFileNames) {
  // After "--" even "--json" is a name, so json stays false.
  const Commande c = lire({"show", "--", "--json", "-x.ord"});
  EXPECT_FALSE(c.json);
  EXPECT_EQ(c.fichiers, (std::vector<std::string_view>{"--json", "-x.ord"}));
}

TEST(Arguments, HelpNeedsNoFile) {
  for (std::string_view aide : {"--help", "-h", "help"})
    EXPECT_EQ(lire({aide}).action, Action::Aide) << aide;
}

TEST(Arguments, AListOfNamesMayStandForTheFiles) {
  // "-" is kept as the list's name as given, and "-0" sets nul. No file is named directly, which
  // is not an error when --depuis is present.
  const Commande c = lire({"check", "--depuis", "-", "-0"});
  EXPECT_EQ(c.depuis, "-");
  EXPECT_TRUE(c.nul);
  EXPECT_TRUE(c.fichiers.empty());
  // --depuis may sit between file names, and without -0 nul stays false.
  const Commande avec = lire({"show", "a.zbki", "--depuis=saison.txt", "b.ord"});
  EXPECT_EQ(avec.depuis, "saison.txt");
  EXPECT_FALSE(avec.nul);
  EXPECT_EQ(avec.fichiers, (std::vector<std::string_view>{"a.zbki", "b.ord"}));
  // After "--", -0 is a file's name.
  EXPECT_EQ(lire({"show", "--", "-0"}).fichiers, std::vector<std::string_view>{"-0"});
  EXPECT_EQ(lire({"--version"}).action, Action::Version);
}

struct CasUsage {
  std::vector<std::string_view> args;
  const char* message;
};

// Every case must throw. One that returns a Commande is recorded as a failure with its expected
// message.
TEST(Arguments, UsageErrorsSayWhat) {
  const CasUsage cas[] = {
      {{}, "commande manquante"},
      {{"verify", "a.ord"}, "commande inconnue : verify"},
      {{"check"}, "aucun fichier à traiter"},
      {{"check", "--json"}, "aucun fichier à traiter"},
      {{"check", "a.ord", "--team"}, "--team demande un fichier d'équipe"},
      {{"check", "--team=", "a.ord"}, "--team demande un fichier d'équipe"},
      {{"check", "--team", "a.zbki", "--team", "b.zbki", "a.ord"}, "--team est donné deux fois"},
      {{"show", "--team", "a.zbki", "a.ord"}, "--team ne sert qu'avec check"},
      {{"show", "--verbose", "a.ord"}, "option inconnue : --verbose"},
      // What is quoted back cannot drive the terminal nor break the line.
      {{"show", "--\x1b[2J\n", "a.ord"}, "option inconnue : --?[2J?"},
      {{"sh\xffow", "a.ord"}, "commande inconnue : sh\xEF\xBF\xBDow"},
      {{"check", "-0", "a.ord"}, "-0 ne sert qu'avec --depuis"},
      {{"check", "--depuis"}, "--depuis demande une liste de fichiers"},
      {{"show", "--depuis=", "a.ord"}, "--depuis demande une liste de fichiers"},
      {{"check", "--depuis", "a", "--depuis=b"}, "--depuis est donné deux fois"},
  };
  for (const CasUsage& c : cas) {
    try {
      lire(c.args);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const ErreurUsage& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}
