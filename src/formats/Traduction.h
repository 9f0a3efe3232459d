// The French messages of the plain layers (the rules, the file errors) in
// another language, by what a dictionary knows of them. The windows look
// their words up in Qt's translations, zoviv-cli in its own table; both cut
// a message the same way.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zbk {

struct Dictionnaire {
  // The translation of a whole text, when known.
  std::function<std::optional<std::string>(std::string_view)> connu;
  // The beginnings and ends that stand around a name or a number the message
  // quotes ("Ne peut ouvrir le fichier ", " Matchs").
  std::span<const std::string_view> debuts;
  std::span<const std::string_view> fins;
};

// `francais`, UTF-8, translated whole when known; else line by line: each line
// whole, or its known beginning and end around what it quotes, or its parts
// either side of " : ". What is not known stays as it is.
std::string traduireMessage(std::string_view francais, const Dictionnaire& dictionnaire);

}  // namespace zbk
