// Footballers named by what a manager types: any word of the name from its
// beginning, or the name's own beginning, without regard to case or accents.
// Names are Windows-1252 bytes, as the records hold them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/Records.h"

namespace zbk {

// The name for matching: lower case and accents off, one byte for one
// ("Hervé" and "HERVE" fold alike).
std::string plierNom(std::string_view cp1252);

// Whether the typed text begins the name or one of its words (words part at
// blanks and hyphens), both folded. The empty text begins nothing.
bool nomCommencePar(std::string_view nom, std::string_view tape);

// The footballers that `tape` names, among `candidats` (empty names left
// out), in their order: the one spelled exactly so alone; else the first
// whose folded name equals the folded text alone; else every one whose name
// or a word of it begins so.
std::vector<const TJoueur*> joueursNommes(std::span<const TJoueur> candidats,
                                          std::string_view tape);

// "Joueur inconnu dans l'équipe : <tapé>" or "Plusieurs joueurs
// correspondent : <nom>, <nom>" (UTF-8) for a text that names none or
// several; empty when it names one.
std::string messageNomme(const std::vector<const TJoueur*>& nommes, std::string_view tape);

}  // namespace zbk
