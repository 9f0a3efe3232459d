// What one start of the program hands to the one already running, as bytes:
// a count of names, then each name's length and bytes (the system's bytes of
// the name), all little-endian. Plain C++ so that the fuzzers reach it.
//
// The running program reads whatever a local process sends: every count and
// length is checked before anything is kept, and a message beyond the bounds
// is refused as soon as its header says so, not once it has all come in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "NomMax.h"

namespace zbk::instance {

// No name the system can open is longer.
inline constexpr std::size_t NomAuPlus = NomSystemeAuPlus;
inline constexpr std::uint32_t NomsAuPlus = 10000;
// The whole message, header included.
inline constexpr std::size_t MessageAuPlus = 4 * 1024 * 1024;

// Both sides' answers, one byte each: the running program has the whole
// message; the start that sent it lets it open the files.
inline constexpr char Recu = 'k';
inline constexpr char Ouvrir = 'o';

// Whether `noms` fits in one message: each name at most NomAuPlus bytes,
// at most NomsAuPlus names, MessageAuPlus bytes in all.
bool acceptable(const std::vector<std::string>& noms);
std::string encoder(const std::vector<std::string>& noms);

enum class Lecture {
  Incomplet,  // more bytes to come
  Complet,
  Refuse,  // beyond the bounds, or bytes after the message: drop the connection
};

struct Message {
  Lecture lecture = Lecture::Incomplet;
  std::vector<std::string> noms;  // only when Complet
};

// Reads the bytes received so far.
Message decoder(std::string_view recu);

}  // namespace zbk::instance
