/*
 * Folds Windows-1252 names byte for byte into a lower-case, unaccented form so that typed text can
 * be matched against them. `plierNom` applies the fold; `nomCommencePar` trims the typed text and
 * looks for it at the start of the name or of any word. `joueursNommes` prefers an exact spelling,
 * then a folded equal, then every prefix match. `messageNomme` turns that result into the
 * manager's message.
 */
#include "NomsJoueurs.h"

#include <algorithm>
#include <array>

#include "formats/Cp1252.h"
#include "regles.h"

namespace zbk {

namespace {

// Windows-1252 bytes 0x80 to 0xFF folded: accented letters to their plain
// lower-case letter, upper-case letters without a plain form to their
// lower-case byte, everything else as it is.
constexpr std::array<unsigned char, 128> PliageHaut = [] {
  // Every byte starts out mapped to itself; only the bytes set below change, so any other byte
  // folds unchanged.
  std::array<unsigned char, 128> t{};
  for (int k = 0; k < 128; ++k)
    t[static_cast<std::size_t>(k)] = static_cast<unsigned char>(0x80 + k);
  const auto fixer = [&t](int octet, char lettre) {
    t[static_cast<std::size_t>(octet - 0x80)] = static_cast<unsigned char>(lettre);
  };
  fixer(0x8A, 's');
  fixer(0x9A, 's');
  fixer(0x8E, 'z');
  fixer(0x9E, 'z');
  fixer(0x9F, 'y');
  t[0x8C - 0x80] = 0x9C;  // Œ to œ
  const char* const lettres[2] = {"aaaaaa?ceeeeiiii?nooooo?ouuuuy??",
                                  "aaaaaa?ceeeeiiii?nooooo?ouuuuy?y"};
  // The two strings give one letter per byte across two blocks of 32, starting at 0xC0.
  for (int bloc = 0; bloc < 2; ++bloc) {
    for (int k = 0; k < 32; ++k) {
      const int octet = 0xC0 + 32 * bloc + k;
      const char l = lettres[bloc][k];
      if (l != '?')
        fixer(octet, l);
      else if (bloc == 0 && octet != 0xD7 && octet != 0xDF)  // Æ, Ð, Þ lowered; ×, ß stay
        t[static_cast<std::size_t>(octet - 0x80)] = static_cast<unsigned char>(octet + 0x20);
    }
  }
  return t;
}();

char plier(char c) {
  const auto o = static_cast<unsigned char>(c);
  // Bytes at or above 0x80 go through the table, ASCII A to Z are lowered, and everything else is
  // kept, so the folded name has the length of the original.
  if (o >= 0x80) return static_cast<char>(PliageHaut[o - 0x80]);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c;
}

bool separateur(char c) {
  return c == ' ' || c == '\t' || c == '-';
}

}  // namespace

std::string plierNom(std::string_view cp1252) {
  std::string plie(cp1252);
  std::transform(plie.begin(), plie.end(), plie.begin(), plier);
  return plie;
}

bool nomCommencePar(std::string_view nom, std::string_view tape) {
  const std::string n = plierNom(nom);
  std::string t = plierNom(tape);
  // Blanks around what is typed say nothing.
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string::npos) return false;
  // Spaces and tabs are trimmed from both ends; text that is only blanks has already returned
  // false.
  t = t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
  for (std::size_t p = 0; p < n.size(); ++p)
    if ((p == 0 || separateur(n[p - 1])) && !separateur(n[p]) && n.compare(p, t.size(), t) == 0)
      return true;
  return false;
}

std::vector<const TJoueur*> joueursNommes(std::span<const TJoueur> candidats,
                                          std::string_view tape) {
  const TJoueur* plieEgal = nullptr;
  std::vector<const TJoueur*> commencent;
  const std::string t = plierNom(tape);
  for (const TJoueur& j : candidats) {
    if (j.Nom.vide()) continue;
    // An exact match of the untrimmed text wins at once, even over folded or prefix matches found
    // earlier in the list.
    if (j.Nom.vue() == tape) return {&j};
    if (!plieEgal && plierNom(j.Nom.vue()) == t) plieEgal = &j;
    if (nomCommencePar(j.Nom.vue(), tape)) commencent.push_back(&j);
  }
  // A folded equal outranks prefix matches, so "herve" names "Hervé" alone even when "Herveline"
  // is also a candidate.
  if (plieEgal) return {plieEgal};
  return commencent;
}

std::string messageNomme(const std::vector<const TJoueur*>& nommes, std::string_view tape) {
  if (nommes.size() == 1) return {};
  if (nommes.empty()) return std::string(msg::JoueurInconnu) + cp1252VersUtf8(tape);
  std::string m(msg::PlusieursJoueurs);
  for (std::size_t k = 0; k < nommes.size(); ++k)
    m += (k ? ", " : "") + cp1252VersUtf8(nommes[k]->Nom.vue());
  return m;
}

}  // namespace zbk
