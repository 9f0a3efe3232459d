// zoviv-cli: shows and checks the game's files from the command line, in batch.
#include <iostream>
#include <string_view>
#include <vector>

#include "Programme.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return zbk::cli::executer(arguments, std::cout, std::cerr);
}
