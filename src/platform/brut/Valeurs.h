// Values read back from the settings file, which anyone (or any program)
// may have edited: each is bounded before the program uses it. Plain C++ so
// that the fuzzers reach it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "NomMax.h"

namespace zbk::valeurs {

// A larger settings file is not read at all.
inline constexpr std::uint64_t FichierAuPlus = 1024 * 1024;
inline constexpr std::size_t NomAuPlus = NomSystemeAuPlus;
// The longest address a mail system accepts.
inline constexpr std::size_t AdresseAuPlus = 254;

// A file or folder name kept as a setting (its bytes): not empty, at most
// NomAuPlus bytes, no NUL byte (the system would cut the name there).
bool nomAcceptable(std::string_view octets);

// The recent files as read: the acceptable names, each once, in order, at
// most `nombre` of them.
std::vector<std::string> recents(const std::vector<std::string>& lus, std::size_t nombre);

// The address as read; empty when longer than AdresseAuPlus.
std::string adresse(std::string lue);

// UTF-8 text with every control character (C0, DEL, C1, line and paragraph
// separators) made a space: a subject line must stay one line.
std::string sansControles(std::string_view utf8);

}  // namespace zbk::valeurs
