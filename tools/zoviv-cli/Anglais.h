// The language of zoviv-cli's output. French, the game's, is the source of
// every text; English only when LANGUAGE asks for it (read as gettext reads
// it: the first of its languages that the program has). The locale alone does
// not change it, so that scripts reading the output keep reading French.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zbk::cli {

enum class LangueCli { Francais, Anglais };

// `language`: the value of LANGUAGE, or nullptr when it is not set.
LangueCli langueDemandee(const char* language);

// A text of zoviv-cli, or a message of the rules or of the files, UTF-8, in
// `langue`: under French exactly as given; in English whole, or its known
// beginning and end around what it quotes (a name, a number).
std::string dire(LangueCli langue, std::string_view francais);

struct Paire {
  std::string_view francais;
  std::string_view anglais;
};

// Every text zoviv-cli knows in English, with the beginnings and ends of the
// messages that quote something: one table, so the windows' translations can
// be held against it.
std::span<const Paire> textesAnglais();

}  // namespace zbk::cli
