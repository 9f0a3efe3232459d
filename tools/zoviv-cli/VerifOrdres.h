// The problems of a saved orders file, as the rules find them, in the words
// zoviv-cli prints.
#pragma once

#include <string>

#include "rules/Controle.h"

namespace zbk::cli {

using zbk::Probleme;
using zbk::verifierOrdres;

// "Joueur N : " and the message, or the message alone.
std::string texteProbleme(const Probleme& p);

}  // namespace zbk::cli
