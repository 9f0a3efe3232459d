// What must always hold of the program's output, checked by the fuzz targets
// with their own code rather than the program's.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zbk::fuzz {

// Stops the run with a reason: libFuzzer keeps the input that did it.
[[noreturn]] inline void echec(const char* pourquoi) {
  std::fprintf(stderr, "Invariant violé : %s\n", pourquoi);
  std::abort();
}

inline void exiger(bool condition, const char* pourquoi) {
  if (!condition) echec(pourquoi);
}

// The length of the well-formed UTF-8 sequence at `pos` (no overlong form,
// surrogate or value past U+10FFFF), or 0.
inline std::size_t sequenceUtf8(std::string_view t, std::size_t pos) {
  const auto o = [&](std::size_t k) { return static_cast<unsigned char>(t[pos + k]); };
  const std::size_t reste = t.size() - pos;
  const unsigned char b = o(0);
  if (b < 0x80) return 1;
  std::size_t n;
  unsigned min2 = 0x80, max2 = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) min2 = 0xA0;
    if (b == 0xED) max2 = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) min2 = 0x90;
    if (b == 0xF4) max2 = 0x8F;
  } else {
    return 0;
  }
  if (reste < n || o(1) < min2 || o(1) > max2) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (o(k) < 0x80 || o(k) > 0xBF) return 0;
  return n;
}

inline bool utf8Valide(std::string_view t) {
  for (std::size_t pos = 0; pos < t.size();) {
    const std::size_t n = sequenceUtf8(t, pos);
    if (n == 0) return false;
    pos += n;
  }
  return true;
}

// No control character but the line feed (and the tab when `tabulation`):
// C0, DEL and the C1 range U+0080 to U+009F.
inline bool sansControle(std::string_view t, bool tabulation = false) {
  for (std::size_t pos = 0; pos < t.size(); ++pos) {
    const auto b = static_cast<unsigned char>(t[pos]);
    if (b == '\n' || (tabulation && b == '\t')) continue;
    if (b < 0x20 || b == 0x7F) return false;
    if (b == 0xC2 && pos + 1 < t.size()) {
      const auto s = static_cast<unsigned char>(t[pos + 1]);
      if (s >= 0x80 && s <= 0x9F) return false;
    }
  }
  return true;
}

// Output meant for a terminal, line by line: valid UTF-8, no raw control
// byte, every line ended.
inline void exigerTexteAffichable(std::string_view sortie, bool tabulation = false) {
  exiger(utf8Valide(sortie), "sortie en UTF-8 invalide");
  exiger(sansControle(sortie, tabulation), "caractère de contrôle brut en sortie");
  exiger(sortie.empty() || sortie.back() == '\n', "dernière ligne sans fin");
}

}  // namespace zbk::fuzz
