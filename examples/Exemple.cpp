/*
 * Builds the example team record in memory. Each row of a constant squad table is copied into the
 * footballer slot of the same rank, and its texts are converted from UTF-8 to Windows-1252 before
 * being stored over filler bytes. The team-wide values are set last. The padding and the leftover
 * bytes depend on the slot rank, so footballers also differ in bytes that hold no data.
 */
#include "Exemple.h"

#include "formats/Cp1252.h"

namespace zbk {

namespace {

// One footballer as the table gives him. The fields from niv on are copied in order into Niv, Age,
// Dispo, PD, JourneesIndispo, Buts, Matchs and the MatchsSt to MatchsAV counts.
struct Fiche {
  const char* nom;
  const char* pos;
  int niv, age, dispo, pd, indispo, buts, matchs, st, lb, df, mt, av;
};

// A squad with every position, footballers qualified for two, a few out
// injured or suspended, and one young player without a level yet.
constexpr Fiche Effectif[NbEffectif] = {
    {"Jean-Pierre Bréval", "GB", 6, 29, 1, 0, 0, 0, 14, 2, 0, 0, 0, 0},
    {"Loïc Moreau", "GB", 4, 22, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0},
    {"Stéphane Lefèvre", "LBDF", 5, 31, 1, 1, 0, 1, 15, 1, 9, 6, 0, 0},
    {"Hervé Castagnède", "DF", 5, 27, 1, 2, 0, 0, 12, 0, 0, 12, 0, 0},
    {"Mathieu Garnier", "DF", 4, 24, 1, 0, 0, 2, 10, 1, 0, 10, 0, 0},
    {"Yannick Oudin", "DFMT", 4, 26, 1, 1, 0, 1, 13, 0, 0, 7, 6, 0},
    {"Frédéric Sauvage", "DF", 3, 33, 0, 3, 2, 0, 8, 0, 0, 8, 0, 0},
    {"Cédric Bonnafé", "MT", 6, 28, 1, 0, 0, 4, 15, 3, 0, 0, 15, 0},
    {"Olivier Dumas", "MT", 5, 25, 1, 1, 0, 2, 11, 0, 0, 0, 11, 0},
    {"Rémi Laurençon", "MTAV", 4, 23, 1, 0, 0, 5, 12, 1, 0, 0, 5, 7},
    {"Thierry Ngoma", "MT", 3, 30, 1, 2, 0, 0, 6, 0, 0, 0, 6, 0},
    {"Benoît Charrier", "AV", 7, 27, 1, 0, 0, 11, 15, 4, 0, 0, 0, 15},
    {"Karim Belkacem", "AV", 5, 24, 1, 1, 0, 6, 13, 0, 0, 0, 0, 13},
    {"Gaël Le Goff", "AV", 4, 21, 0, 0, 3, 2, 5, 0, 0, 0, 0, 5},
    {"Anthony Pélissier", "DF", 2, 19, 1, 0, 0, 0, 4, 0, 0, 4, 0, 0},
    {"Xavier Rouquette", "LB", 3, 34, 1, 1, 0, 0, 9, 0, 9, 0, 0, 0},
    {"Sébastien Maurel", "MT", 0, 18, 1, 0, 0, 0, 4, 0, 0, 0, 4, 0},
    {"Nicolas Têtu", "AVMT", 3, 29, 1, 0, 0, 3, 7, 0, 0, 0, 2, 5},
    {"Damien Foucault", "DF", 0, 18, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0},
};

// Real team files carry leftovers after each text; so does the example,
// so that tests see them travel into the orders file.
void salir(ShortString& s, std::uint8_t graine) {
  // Byte 0 is left untouched and the value wraps modulo 256: seed 3 gives 10, 17, 24 and so on.
  for (std::size_t k = 1; k < ShortString::Taille; ++k)
    s.octets[k] = static_cast<std::uint8_t>(graine + 7 * k);
}

void texte(ShortString& s, const char* utf8, std::uint8_t graine) {
  // The filler must go in first, so that the text set next covers its start and the bytes past the
  // text remain as leftovers.
  salir(s, graine);
  s.fixer(utf8VersCp1252(utf8));
}

}  // namespace

TEquipeIni equipeExemple() {
  TEquipeIni e;
  texte(e.NomEquipe, "Olympique de Zoviv", 3);
  // Slots are numbered from 1, while the table is indexed from 0.
  for (int i = 1; i <= NbEffectif; ++i) {
    const Fiche& f = Effectif[i - 1];
    TJoueur& j = e.emplacement(i);
    texte(j.Nom, f.nom, static_cast<std::uint8_t>(i));
    texte(j.Pos, f.pos, static_cast<std::uint8_t>(100 + i));
    j.Niv = f.niv;
    j.Age = f.age;
    j.Dispo = static_cast<std::uint8_t>(f.dispo);
    // Two fixed marker bytes around the slot rank: slot 2 gets A5 02 5A.
    j.Bourrage = {0xA5, static_cast<std::uint8_t>(i), 0x5A};
    j.PD = f.pd;
    j.JourneesIndispo = f.indispo;
    j.Buts = f.buts;
    j.Matchs = f.matchs;
    j.MatchsSt = f.st;
    j.MatchsLB = f.lb;
    j.MatchsDF = f.df;
    j.MatchsMT = f.mt;
    j.MatchsAV = f.av;
  }
  e.EnCaisse = 1250000;
  e.PV = 14;
  e.PM = 9;
  return e;
}

}  // namespace zbk
