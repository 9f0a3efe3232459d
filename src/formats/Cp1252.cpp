#include "Cp1252.h"

#include <array>

#include "Utf8.h"

namespace zbk {

namespace {

// 0x80 to 0x9F; the five bytes the code page leaves undefined map to the C1
// control of the same value, as Windows does, so every byte round-trips.
constexpr std::array<char32_t, 32> Plage80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The UTF-8 of each byte from 0x80 up, worked out once.
struct Utf8Haut {
  std::array<char, 3> octets{};
  std::uint8_t longueur = 0;
};

constexpr Utf8Haut enUtf8(char32_t c) {
  const auto octet = [](char32_t v) { return static_cast<char>(static_cast<std::uint8_t>(v)); };
  if (c < 0x800) return {{octet(0xC0 | (c >> 6)), octet(0x80 | (c & 0x3F))}, 2};
  return {{octet(0xE0 | (c >> 12)), octet(0x80 | ((c >> 6) & 0x3F)), octet(0x80 | (c & 0x3F))}, 3};
}

constexpr std::array<Utf8Haut, 128> HautsEnUtf8 = [] {
  std::array<Utf8Haut, 128> t{};
  for (std::size_t i = 0; i < t.size(); ++i)
    t[i] = enUtf8(i < Plage80.size() ? Plage80[i] : static_cast<char32_t>(0x80 + i));
  return t;
}();

}  // namespace

char32_t versUnicode(std::uint8_t octet) {
  return octet >= 0x80 && octet < 0xA0 ? Plage80[octet - 0x80] : char32_t{octet};
}

int versCp1252(char32_t caractere) {
  if (caractere < 0x80 || (caractere >= 0xA0 && caractere <= 0xFF))
    return static_cast<int>(caractere);
  for (std::size_t i = 0; i < Plage80.size(); ++i)
    if (Plage80[i] == caractere) return static_cast<int>(0x80 + i);
  return -1;
}

std::string cp1252VersUtf8(std::string_view octets) {
  std::string s;
  s.reserve(octets.size() + octets.size() / 2);
  std::size_t debut = 0;
  for (std::size_t i = 0; i < octets.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(octets[i]);
    // ASCII runs are the same in both: copied whole.
    if (c < 0x80) continue;
    s.append(octets.data() + debut, i - debut);
    const Utf8Haut& u = HautsEnUtf8[c - 0x80];
    s.append(u.octets.data(), u.longueur);
    debut = i + 1;
  }
  s.append(octets.data() + debut, octets.size() - debut);
  return s;
}

}  // namespace zbk

namespace zbk {

std::string utf8VersCp1252(std::string_view utf8) {
  std::string octets;
  octets.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // A byte that starts no well-formed sequence is one '?' on its own, so
    // what follows it is read afresh and nothing valid is swallowed.
    const std::size_t n = longueurSequenceUtf8(utf8, i);
    const int o = n == 0 ? -1 : versCp1252(valeurSequenceUtf8(utf8, i, n));
    octets += o < 0 ? '?' : static_cast<char>(o);
    i += n == 0 ? 1 : n;
  }
  return octets;
}

}  // namespace zbk
