/*
 * Translates a rule problem's message and puts the player number before it, with the colon spaced
 * as each language writes it.
 */
#include "VerifOrdres.h"

#include "formats/Entier.h"

namespace zbk::cli {

std::string texteProbleme(const Probleme& p, LangueCli langue) {
  const std::string message = dire(langue, p.message);
  // A player number of zero or less gets no prefix.
  if (p.joueur <= 0) return message;
  const char* apres = langue == LangueCli::Anglais ? ": " : " : ";
  return dire(langue, "Joueur ") + IntToStr(p.joueur) + apres + message;
}

}  // namespace zbk::cli
