// The draft reader over any input: it never trusts it, and what it accepts
// is written back to the same bytes. Each input is read twice: as it is,
// which tries the header and the checksum, and with its size and checksum
// made right, so that mutations reach the body behind them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "rules/Brouillon.h"

namespace {

constexpr std::size_t DebutTaille = 12;  // after the magic bytes and the version
constexpr std::size_t TailleSomme = 8;

void essayer(std::span<const std::uint8_t> entree) {
  if (const auto b = zbk::decoderBrouillon(entree)) {
    const auto image = zbk::encoderBrouillon(*b);
    if (image.size() != entree.size() || !std::equal(image.begin(), image.end(), entree.begin()))
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  essayer({data, size});
  if (size < DebutTaille + 4 + TailleSomme) return 0;
  std::vector<std::uint8_t> repare(data, data + size);
  for (int k = 0; k < 4; ++k) repare[DebutTaille + k] = static_cast<std::uint8_t>(size >> (8 * k));
  const std::uint64_t somme =
      zbk::empreinte(std::span<const std::uint8_t>(repare).first(size - TailleSomme));
  for (std::size_t k = 0; k < TailleSomme; ++k)
    repare[size - TailleSomme + k] = static_cast<std::uint8_t>(somme >> (8 * k));
  essayer(repare);
  return 0;
}
