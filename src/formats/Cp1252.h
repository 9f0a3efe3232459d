// The Windows-1252 code page of the records' texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zbk {

char32_t versUnicode(std::uint8_t octet);
// The byte for a character, or -1 when Windows-1252 cannot hold it.
int versCp1252(char32_t caractere);

// Windows-1252 bytes to UTF-8 (for text output outside Qt).
std::string cp1252VersUtf8(std::string_view octets);

}  // namespace zbk

namespace zbk {
// UTF-8 to Windows-1252; characters it cannot hold, and each byte that is not
// part of well-formed UTF-8, become '?'.
std::string utf8VersCp1252(std::string_view utf8);
}  // namespace zbk
