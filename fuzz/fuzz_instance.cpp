// The message a later start hands to the running program, as any local
// process could send it: never more kept than the bounds allow, and what is
// read whole is exactly what a start would have written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/brut/MessageInstance.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zbk::instance;
  const std::string_view recu(reinterpret_cast<const char*>(data), size);
  const Message m = decoder(recu);
  if (m.lecture != Lecture::Complet) {
    if (!m.noms.empty()) std::abort();
    return 0;
  }
  if (size > MessageAuPlus || !acceptable(m.noms) || encoder(m.noms) != recu) std::abort();
  // Every piece of it is still waiting for the rest.
  if (size > 0 && decoder(recu.substr(0, size - 1)).lecture != Lecture::Incomplet) std::abort();
  return 0;
}
