// zoviv-cli in English: under LANGUAGE=en only. Otherwise French, the game's,
// byte for byte whatever else the locale says.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "Anglais.h"
#include "Lancement.h"
#include "Ordres.h"
#include "VerifOrdres.h"
#include "formats/Chargeur.h"

using namespace zbk;
using namespace zbk::cli;
using zbk::test::DossierTemporaire;
using zbk::test::ecrireFichier;
using zbk::test::Execution;
using zbk::test::lancerCli;

namespace {

// French that English output must not hold: accented letters, and words.
const std::regex Francais(
    "é|è|ê|à|ç|ù|ô|î|\\b(Joueur|Vous|vous|Veuillez|Ce|Cette|fichier|Fichier|Equipe|Nom|Niv|Buts|"
    "Dispo|Disponible|Indisponible|oui|non|le|la|les|des|du|de|un|une|est|pas|Corrigez|commande|"
    "inconnue|Statut|Montre|Domicile|Jeu|Ss|Caisse|Visualisation|Joue|Matchs|attendu|niveau)\\b");

// Matches anywhere in the text, but the \b bounds keep short words from matching inside English
// ones: "de" is not found in "order", since r is a word letter on both sides. The words are
// case-sensitive, so "Ce" does not match "ce".
bool enFrancais(const std::string& texte) {
  return std::regex_search(texte, Francais);
}

// The example team and its valid orders, every name English, so that a
// French word can only come from the program.
TEquipeIni equipeAnglaise() {
  TEquipeIni e = equipeExemple();
  e.NomEquipe.fixer("Zoviv Rovers");
  // Slots are numbered from 1 to NbEffectif inclusive, as emplacement expects.
  for (int i = 1; i <= NbEffectif; ++i) e.emplacement(i).Nom.fixer("Player " + std::to_string(i));
  return e;
}

TEquipeMatch ordresAnglais() {
  TEquipeMatch o = test::ordresValides();
  o.NomEquipe.fixer("Zoviv Rovers");
  for (int k = 1; k <= NbTitulaires; ++k) {
    // PlacesDomicile is indexed from zero, hence k - 1. Starter k takes the name equipeAnglaise
    // gives to the squad slot it was picked from, so orders and team agree on names.
    const int emplacement = test::PlacesDomicile[static_cast<std::size_t>(k - 1)].emplacement;
    o.emplacement(k).Nom.fixer("Player " + std::to_string(emplacement));
  }
  // Set after the renaming loop, so the penalty taker is taken from a renamed slot.
  o.TireurPeno = o.emplacement(test::TireurDomicile);
  return o;
}

}  // namespace

// langueDemandee returns English only when "en" comes before "fr" among the LANGUAGE entries.
// Empty entries and other languages are passed over, so ":en" and "de:en_US" give English. "fr:en"
// gives French because fr comes first. Unset, empty, "C", "de" and "fr_FR" all stay French.
TEST(LangueCli, OnlyLanguageNamingEnglishFirstAsksForEnglish) {
  const std::pair<const char*, LangueCli> cas[] = {
      {nullptr, LangueCli::Francais},   {"", LangueCli::Francais},
      {"en", LangueCli::Anglais},       {"en_GB:fr", LangueCli::Anglais},
      {"de:en_US", LangueCli::Anglais}, {"fr:en", LangueCli::Francais},
      {"de", LangueCli::Francais},      {":en", LangueCli::Anglais},
      {"fr_FR", LangueCli::Francais},   {"C", LangueCli::Francais},
  };
  // A null entry is printed as "(unset)", since streaming a null const char* is undefined.
  for (const auto& [language, langue] : cas)
    EXPECT_EQ(langueDemandee(language), langue) << (language ? language : "(unset)");
}

TEST(LangueCli, EachFaultOfTheCheckIsToldInEnglish) {
  struct Cas {
    const char* faute;
    // Gets both the orders and the team, so a case can spoil either one, as "another team" does.
    std::function<void(TEquipeMatch&, TEquipeIni&)> injecter;
    std::vector<std::string> anglais;
  };
  const Cas cas[] = {
      {"empty slot",
       [](auto& o, auto&) { viderJoueur(o.emplacement(4)); },
       {"Player 4: empty slot"}},
      {"no GB",
       [](auto& o, auto&) { o.emplacement(1).Pos.fixer("DF"); },
       {"Player 1: wrong level, expected 5",
        "Either you have no GB, or you have too many!!! Correct it!"}},
      {"one AV",
       [](auto& o, auto&) { o.emplacement(10).Pos.fixer("MT"); },
       {"Player 10: wrong level, expected 4", "You only have one Forward!!! Correct it!"}},
      {"8 motivation points",
       [](auto& o, auto&) { o.AvMot[MT] = 1; },
       {"You only have 7 points to give"}},
      {"unavailable at a wrong level",
       [](auto& o, auto& e) {
         // Slot 5 takes the team's slot 7, which the expected text shows as out for 2 matches.
         // Position and level are then changed so one player carries two problems at once.
         o.emplacement(5) = e.emplacement(7);
         o.emplacement(5).Pos.fixer("DF");
         o.emplacement(5).Niv = 4;
       },
       {"Player 5: This player is unavailable for 2 matches", "Player 5: wrong level, expected 3"}},
      {"another team",
       [](auto&, auto& e) { e.NomEquipe.fixer("Zoviv United"); },
       {"The orders file is not this team's"}},
      {"balance",
       [](auto& o, auto&) { o.emplacement(3).Niv = 50; },
       {"Player 3: wrong level, expected 5",
        "The line-up breaks the balance rule....   START AGAIN!"}},
  };
  // Fresh orders and team for each case, so one injection never leaks into the next.
  for (const Cas& c : cas) {
    TEquipeMatch ordres = ordresAnglais();
    TEquipeIni equipe = equipeAnglaise();
    c.injecter(ordres, equipe);
    std::vector<std::string> dits;
    // Passing the team lets the check compare the orders with it; without it the "another team"
    // case would raise nothing.
    for (const Probleme& p : verifierOrdres(ordres, &equipe))
      dits.push_back(texteProbleme(p, LangueCli::Anglais));
    EXPECT_EQ(dits, c.anglais) << c.faute;
    for (const std::string& d : dits) EXPECT_FALSE(enFrancais(d)) << d;
  }
}

TEST(LangueCli, TheProgramSpeaksEnglishUnderLanguageEnAndFrenchOtherwise) {
  DossierTemporaire d;
  const std::string equipe = d / "rovers.zbki", ordres = d / "j12.ord", faux = d / "faux.ord",
                    rapport = d / "j12.cr";
  ecrireFichier(equipe, octets(equipeAnglaise()));
  ecrireFichier(ordres, octets(ordresAnglais()));
  TEquipeMatch sansAV = ordresAnglais();
  // Slot 10 turned midfielder leaves one forward. The level 9 in slot 11 gives the "expected 2"
  // problem that the check cases look for.
  sansAV.emplacement(10).Pos.fixer("MT");
  sansAV.emplacement(11).Niv = 9;
  ecrireFichier(faux, octets(sansAV));
  // A plain-text report, given a .cr name.
  ecrireFichier(rapport, std::string("Minute 1"));

  struct Cas {
    std::vector<std::string> arguments;
    const char* anglais;  // what the English output holds
    bool sansFrancais;    // false: JSON, whose keys are the record's French names
  };
  const Cas cas[] = {
      {{"show", equipe}, "Team: Zoviv Rovers\nCash: 1250000\nPV : 14\nPM : 9\n\nPos.  Name", true},
      {{"show", ordres, rapport}, "Match Team [j12.ord]", true},
      {{"show", ordres}, "\nDoes not play the offside trap\n", true},
      {{"show", ordres}, "\nPoints per Line\n", true},
      {{"show", ordres}, "\nSubtotal ", true},
      {{"show", "--csv", equipe, ordres},
       "Pos.,Name,Lvl.,Age,Goals,PD,Avail.,Matches,St,LB,DF,MT,AV\r\n",
       true},
      {{"show", "--csv", equipe}, ",Available,", true},
      {{"show", "--csv", rapport, d / "absent.zbki"}, "a match report has no CSV form", true},
      {{"show", d / "absent.zbki", d / "autre.txt"}, "absent.zbki: File not found", true},
      {{"show", d / "autre.txt"}, "autre.txt: Unknown document type", true},
      {{"check", "--team", equipe, faux, ordres, equipe},
       "faux.ord: You only have one Forward!!! Correct it!",
       true},
      {{"check", "--team", equipe, faux}, "faux.ord: Player 11: wrong level, expected 2", true},
      {{"check", ordres, equipe}, "rovers.zbki: Not an orders file (.ord or .zbk)", true},
      {{"check", "--json", faux},
       "\"message\":\"You only have one Forward!!! Correct it!\"",
       false},
      {{"check", "--team", "x.ord", ordres}, "x.ord: Not a team file (.zbki or .zbi)", true},
      {{"verify", ordres}, "zoviv-cli: unknown command: verify\n\nUsage:\n", true},
      {{"show", "--csv", "--json", ordres}, "zoviv-cli: --csv and --json exclude each other", true},
      {{"--help"}, "Status: 0 all is correct", true},
  };
  for (const Cas& c : cas) {
    // A short label for failure messages: the command and its last argument.
    const std::string commande = c.arguments[0] + " " + c.arguments.back();
    // Run with no extra environment: the French baseline that every non-English run must equal
    // byte for byte.
    const Execution francais = lancerCli(c.arguments);
    // Neither the locale nor another language than English changes it.
    for (const std::vector<std::string>& env :
         {std::vector<std::string>{"LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8"},
          std::vector<std::string>{"LANGUAGE=fr:en"}, std::vector<std::string>{"LANGUAGE=de"}}) {
      // Each environment is tried in turn: English locale variables, LANGUAGE with fr before en,
      // and LANGUAGE=de.
      const Execution e = lancerCli(c.arguments, "", "", env);
      EXPECT_EQ(e.sortie, francais.sortie) << commande << ' ' << env[0];
      EXPECT_EQ(e.erreurs, francais.erreurs) << commande << ' ' << env[0];
    }
    const Execution anglais = lancerCli(c.arguments, "", "", {"LANGUAGE=en"});
    // Language changes the words only, never the exit status.
    EXPECT_EQ(anglais.statut, francais.statut) << commande;
    const std::string dit = anglais.sortie + anglais.erreurs;
    // Output and errors are searched together, since several cases speak on standard error.
    EXPECT_NE(dit.find(c.anglais), std::string::npos) << commande << '\n' << dit;
    // JSON cases are spared the French check, as their keys stay French.
    EXPECT_TRUE(!c.sansFrancais || !enFrancais(dit)) << commande << '\n' << dit;
  }
}
