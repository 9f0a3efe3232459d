#include "VerifOrdres.h"

#include "formats/Entier.h"

namespace zbk::cli {

std::string texteProbleme(const Probleme& p) {
  return p.joueur > 0 ? "Joueur " + IntToStr(p.joueur) + " : " + p.message : p.message;
}

}  // namespace zbk::cli
