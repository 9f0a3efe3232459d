// Columns of text aligned for a terminal, like the rows of a sheet.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zbk::cli {

enum class Cadrage { Gauche, Droite };

struct Colonne {
  std::string titre;  // Windows-1252, like the cells
  Cadrage alignement;
};

// Cells are Windows-1252 texts (one byte per character, so their widths are
// their sizes); the output is UTF-8, two spaces between columns, no blanks at
// the end of a line.
class Tableau {
 public:
  explicit Tableau(std::vector<Colonne> colonnes) : colonnes_(std::move(colonnes)) {}
  void ajouter(std::vector<std::string> ligne) { lignes_.push_back(std::move(ligne)); }
  void ecrire(std::ostream& sortie) const;
  const std::vector<std::vector<std::string>>& lignes() const { return lignes_; }

 private:
  std::vector<Colonne> colonnes_;
  std::vector<std::vector<std::string>> lignes_;
};

// A stored text made safe for one line of a terminal: control characters
// (C0, DEL, and the C1 ones the code page leaves undefined) become '?'. Windows-1252 in,
// Windows-1252 out.
std::string surUneLigne(std::string texte);

// Windows-1252 to one line of UTF-8 output.
std::string affichable(const std::string& cp1252);

// A file name, or a line that holds one, as one line of valid UTF-8 output:
// control characters become '?', bytes that are not UTF-8 U+FFFD.
std::string ligneAffichable(std::string_view utf8);

// A text of many lines, as ligneAffichable makes each, its line feeds and
// tabs kept: a report cannot drive the terminal it is shown on.
std::string texteAffichable(std::string_view utf8);

}  // namespace zbk::cli
