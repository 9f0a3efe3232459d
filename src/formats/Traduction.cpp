#include "Traduction.h"

namespace zbk {

namespace {

std::string traduit(std::string_view texte, const Dictionnaire& d) {
  return d.connu(texte).value_or(std::string(texte));
}

// A line: whole; else its known beginning, then its parts either side of
// " : " ("<who> : <why>", each side on its own), else its known end; what
// stands between them as a line again.
std::string ligne(std::string_view texte, const Dictionnaire& d) {
  if (texte.empty()) return {};
  if (auto t = d.connu(texte)) return *t;
  std::string_view debut, fin, milieu = texte;
  for (const std::string_view x : d.debuts)
    if (milieu.starts_with(x)) {
      debut = x;
      milieu.remove_prefix(x.size());
      break;
    }
  constexpr std::string_view Separateur = " : ";
  if (debut.empty() && texte.find(Separateur) != std::string_view::npos) {
    std::string resultat;
    for (std::size_t debutPartie = 0;;) {
      const std::size_t finPartie = texte.find(Separateur, debutPartie);
      resultat += ligne(texte.substr(debutPartie, finPartie - debutPartie), d);
      if (finPartie == std::string_view::npos) return resultat;
      resultat += Separateur;
      debutPartie = finPartie + Separateur.size();
    }
  }
  for (const std::string_view x : d.fins)
    if (milieu.ends_with(x)) {
      fin = x;
      milieu.remove_suffix(x.size());
      break;
    }
  if (debut.empty() && fin.empty()) return std::string(texte);
  return traduit(debut, d) + ligne(milieu, d) + traduit(fin, d);
}

}  // namespace

std::string traduireMessage(std::string_view francais, const Dictionnaire& d) {
  if (auto t = d.connu(francais)) return *t;
  std::string resultat;
  for (std::size_t debut = 0;;) {
    const std::size_t fin = francais.find('\n', debut);
    resultat += ligne(francais.substr(debut, fin - debut), d);
    if (fin == std::string_view::npos) return resultat;
    resultat += '\n';
    debut = fin + 1;
  }
}

}  // namespace zbk
