// The problems of a saved orders file, as the rules find them, in the words
// zoviv-cli prints.
#pragma once

#include <string>

#include "Anglais.h"
#include "rules/Controle.h"

namespace zbk::cli {

using zbk::Probleme;
using zbk::verifierOrdres;

// "Joueur N : " and the message, or the message alone; in English "Player N: ".
std::string texteProbleme(const Probleme& p, LangueCli langue = LangueCli::Francais);

}  // namespace zbk::cli
