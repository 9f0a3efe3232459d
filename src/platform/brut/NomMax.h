// The longest name, in bytes, that the system can open: what the program
// keeps or hands over of a file's name is bounded by it.
#pragma once

#include <climits>
#include <cstddef>

namespace zbk {

#ifdef _WIN32
// Windows's long names (the \\?\ form) reach 32,767 UTF-16 units, each at
// most 3 bytes of UTF-8; MinGW's PATH_MAX is the old 260 of short names.
inline constexpr std::size_t NomSystemeAuPlus = 32767 * 3;
#else
inline constexpr std::size_t NomSystemeAuPlus = PATH_MAX;
#endif

}  // namespace zbk
