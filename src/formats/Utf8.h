// Checks on UTF-8 text, for output that must stay valid whatever it is given.
#pragma once

#include <cstddef>
#include <string_view>

namespace zbk {

// The length of the well-formed UTF-8 sequence that starts at `pos`, or 0 when
// the bytes there are not one (overlong forms, surrogates and values past
// U+10FFFF are not well formed).
std::size_t longueurSequenceUtf8(std::string_view texte, std::size_t pos);

bool estUtf8(std::string_view texte);

// The code point of the well-formed sequence of `n` bytes at `pos`, `n` as
// longueurSequenceUtf8 gave it.
char32_t valeurSequenceUtf8(std::string_view texte, std::size_t pos, std::size_t n);

}  // namespace zbk
