/*
 * Lays out text in aligned columns. ecrire measures each column's widest cell in bytes, aligner
 * pads every cell to that width, and ecrireLigne joins the cells, trims the line and converts it
 * to UTF-8 only at the end, so widths are counted on one-byte Windows-1252 characters. The three
 * cleaning functions replace control characters: surUneLigne on Windows-1252, and the other two on
 * UTF-8.
 */
#include "Tableau.h"

#include <algorithm>

#include "formats/Cp1252.h"
#include "formats/Utf8.h"

namespace zbk::cli {

namespace {

std::string aligner(const std::string& cellule, std::size_t largeur, Cadrage a) {
  // largeur is never below the cell's size, because ecrire takes the maximum; for example, width 5
  // and cell "12" aligned right give "   12".
  const std::string marge(largeur - cellule.size(), ' ');
  return a == Cadrage::Droite ? marge + cellule : cellule + marge;
}

void ecrireLigne(std::ostream& sortie, const std::vector<std::string>& cellules,
                 const std::vector<Colonne>& colonnes, const std::vector<std::size_t>& largeurs) {
  std::string ligne;
  for (std::size_t c = 0; c < colonnes.size(); ++c) {
    if (c > 0) ligne += "  ";
    ligne += aligner(surUneLigne(cellules[c]), largeurs[c], colonnes[c].alignement);
  }
  // A line of spaces only gives npos, and npos + 1 wraps to 0, which erases the whole line.
  ligne.erase(ligne.find_last_not_of(' ') + 1);
  // Converted after padding, so multi-byte UTF-8 characters do not upset the widths.
  sortie << cp1252VersUtf8(ligne) << '\n';
}

}  // namespace

void Tableau::ecrire(std::ostream& sortie) const {
  std::vector<std::size_t> largeurs;
  std::vector<std::string> titres;
  for (const Colonne& c : colonnes_) {
    largeurs.push_back(c.titre.size());
    titres.push_back(c.titre);
  }
  for (const auto& ligne : lignes_)
    for (std::size_t c = 0; c < largeurs.size(); ++c)
      largeurs[c] = std::max(largeurs[c], ligne.at(c).size());
  ecrireLigne(sortie, titres, colonnes_, largeurs);
  for (const auto& ligne : lignes_) ecrireLigne(sortie, ligne, colonnes_, largeurs);
}

std::string surUneLigne(std::string texte) {
  for (char& c : texte) {
    const char32_t u = versUnicode(static_cast<std::uint8_t>(c));
    // Replaced in place, one byte for one, so the cell's size and its width do not change.
    if (u < 0x20 || (u >= 0x7F && u < 0xA0)) c = '?';
  }
  return texte;
}

std::string affichable(const std::string& cp1252) {
  return cp1252VersUtf8(surUneLigne(cp1252));
}

std::string ligneAffichable(std::string_view utf8) {
  std::string ligne;
  ligne.reserve(utf8.size());
  // Runs of characters that show as they are are copied whole.
  std::size_t debut = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto c = static_cast<std::uint8_t>(utf8[pos]);
    if (c >= 0x20 && c < 0x7F) {
      ++pos;
      continue;
    }
    // A length of 0 marks bytes that do not start a valid UTF-8 sequence.
    const std::size_t n = c < 0x80 ? 1 : longueurSequenceUtf8(utf8, pos);
    // C0 and DEL, or C1 (U+0080 to U+009F: C2 80 to C2 9F).
    const bool controle =
        n == 1 || (n == 2 && c == 0xC2 && static_cast<std::uint8_t>(utf8[pos + 1]) < 0xA0);
    if (n > 1 && !controle) {
      pos += n;
      continue;
    }
    ligne.append(utf8.data() + debut, pos - debut);
    // An invalid byte is replaced alone, and the scan resumes at the next byte.
    ligne += n == 0 ? "\xEF\xBF\xBD" : "?";  // U+FFFD REPLACEMENT CHARACTER
    pos += n == 0 ? 1 : n;
    debut = pos;
  }
  ligne.append(utf8.data() + debut, utf8.size() - debut);
  return ligne;
}

std::string texteAffichable(std::string_view utf8) {
  std::string texte;
  // Uses <= so that the piece after a final "\n" is still handled; "a\n" gives the pieces "a" and
  // "".
  for (std::size_t debut = 0; debut <= utf8.size();) {
    const std::size_t fin = std::min(utf8.find_first_of("\n\t", debut), utf8.size());
    texte += ligneAffichable(utf8.substr(debut, fin - debut));
    if (fin < utf8.size()) texte += utf8[fin];
    debut = fin + 1;
  }
  return texte;
}

}  // namespace zbk::cli
