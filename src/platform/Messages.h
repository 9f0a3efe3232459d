// The messages of the rules and of the file errors, written in French in the
// plain C++ layers, shown in the program's language: translated here, where
// they reach the windows.
#pragma once

#include <QString>
#include <string_view>

namespace zbk {

// `utf8` as shown: the same text under French; in English each line whole,
// or its known beginning and end around what it quotes (a name, a number).
QString traduireMessage(std::string_view utf8);

}  // namespace zbk
