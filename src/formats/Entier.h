// Text to integer as the game's edits read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zbk {

// Leading blanks, an optional sign, then decimal digits or "$" and
// hexadecimal digits, nothing after, within the 32-bit signed range.
// Throws ErreurConversion naming the text otherwise.
std::int32_t StrToInt(std::string_view texte);

// Plain decimal, "-" when negative, no grouping.
std::string IntToStr(std::int64_t valeur);

}  // namespace zbk
