// The draft reader over any input: it never trusts it, and what it accepts
// is written back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "rules/Brouillon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> entree(data, size);
  if (const auto b = zbk::decoderBrouillon(entree)) {
    const auto image = zbk::encoderBrouillon(*b);
    if (image.size() != size || !std::equal(image.begin(), image.end(), data)) std::abort();
  }
  return 0;
}
