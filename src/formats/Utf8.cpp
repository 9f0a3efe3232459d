/*
 * Validates UTF-8 text and decodes its sequences. estUtf8 skips ASCII eight bytes at a time and
 * passes every other position to longueurSequenceUtf8. That function checks the lead byte, the
 * continuation bytes and the second byte's range. valeurSequenceUtf8 only assembles bits and
 * relies on that check having passed.
 */
#include "Utf8.h"

#include <cstdint>
#include <cstring>

namespace zbk {

namespace {

bool continuation(std::uint8_t o) {
  // Continuation bytes have the form 10xxxxxx.
  return (o & 0xC0) == 0x80;
}

bool huitAscii(const char* p) {
  std::uint64_t huit;
  // memcpy reads eight bytes without needing aligned memory; one byte with its high bit set makes
  // the test fail.
  std::memcpy(&huit, p, sizeof huit);
  return (huit & 0x8080808080808080U) == 0;
}

}  // namespace

std::size_t longueurSequenceUtf8(std::string_view texte, std::size_t pos) {
  const auto octet = [&](std::size_t k) { return static_cast<std::uint8_t>(texte[pos + k]); };
  const std::uint8_t tete = octet(0);
  if (tete < 0x80) return 1;
  // C0 and C1 leads can only start overlong forms, and F5 to FF lie past U+10FFFF; a stray
  // continuation byte (80 to BF) also gives 0.
  const std::size_t n = tete >= 0xC2 && tete <= 0xDF   ? 2
                        : tete >= 0xE0 && tete <= 0xEF ? 3
                        : tete >= 0xF0 && tete <= 0xF4 ? 4
                                                       : 0;
  // A sequence cut short by the end of the text gives 0; `pos` must be below texte.size().
  if (n == 0 || texte.size() - pos < n) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if (!continuation(octet(k))) return 0;
  // The second byte's range rules out overlong forms, surrogates and values
  // past U+10FFFF.
  const std::uint8_t second = octet(1);
  if (tete == 0xE0 && second < 0xA0) return 0;
  if (tete == 0xED && second > 0x9F) return 0;
  if (tete == 0xF0 && second < 0x90) return 0;
  if (tete == 0xF4 && second > 0x8F) return 0;
  return n;
}

char32_t valeurSequenceUtf8(std::string_view texte, std::size_t pos, std::size_t n) {
  const auto tete = static_cast<std::uint8_t>(texte[pos]);
  if (n == 1) return tete;
  // 0x7F >> n keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three and 0x07 for four.
  // For C3 A9: 3 << 6 | 0x29 = 0xE9.
  char32_t v = tete & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k)
    v = v << 6 | (static_cast<std::uint8_t>(texte[pos + k]) & 0x3F);
  return v;
}

bool estUtf8(std::string_view texte) {
  for (std::size_t pos = 0; pos < texte.size();) {
    // Eight ASCII bytes at a time: most of a report is ASCII.
    while (texte.size() - pos >= sizeof(std::uint64_t) && huitAscii(texte.data() + pos))
      pos += sizeof(std::uint64_t);
    if (pos == texte.size()) break;
    const std::size_t n = longueurSequenceUtf8(texte, pos);
    if (n == 0) return false;
    pos += n;
  }
  return true;
}

}  // namespace zbk
