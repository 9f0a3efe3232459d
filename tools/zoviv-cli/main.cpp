// zoviv-cli: shows and checks the game's files from the command line, in batch.
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "Anglais.h"
#include "Programme.h"
#include "Systeme.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> noms = zbk::cli::argumentsDuProgramme(argc, argv);
  const std::vector<std::string_view> arguments(noms.begin(), noms.end());
  const auto langue = zbk::cli::langueDemandee(std::getenv("LANGUAGE"));
  return zbk::cli::executer(arguments, std::cout, std::cerr, langue);
}
