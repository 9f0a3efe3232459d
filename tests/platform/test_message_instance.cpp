// The message one start hands to the running program: read back whole, and
// refused from its header alone when a local process sends more than a start
// ever would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/brut/MessageInstance.h"

using namespace zbk::instance;

namespace {

// Four bytes, lowest first, to forge the count and length fields of a message by hand.
std::string entier32(std::uint32_t v) {
  std::string o;
  for (int k = 0; k < 4; ++k) o.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  return o;
}

}  // namespace

TEST(MessageInstance, NamesComeBackWholeAndInOrder) {
  // Cases: no names at all; a Latin-1 byte and an embedded NUL; the longest name allowed next to
  // an empty one.
  const std::vector<std::vector<std::string>> cas = {
      {},
      {"/a/j12.ord", "/b/\xe9quipe.zbki", std::string("/x\0y", 4)},
      {std::string(NomAuPlus, 'n'), ""},
  };
  for (const auto& noms : cas) {
    ASSERT_TRUE(acceptable(noms));
    const std::string octets = encoder(noms);
    const Message m = decoder(octets);
    EXPECT_EQ(m.lecture, Lecture::Complet);
    EXPECT_EQ(m.noms, noms);
    // Every shorter piece waits for the rest.
    for (std::size_t n = 0; n < octets.size(); n += 1 + n / 3)
      EXPECT_EQ(decoder(std::string_view(octets).substr(0, n)).lecture, Lecture::Incomplet) << n;
  }
}

TEST(MessageInstance, BeyondTheBoundsIsRefusedFromTheHeader) {
  struct Cas {
    const char* quoi;
    std::string octets;
  };
  const std::vector<Cas> cas = {
      {"a name of 4 MiB, its bytes not sent yet", entier32(1) + entier32(4 << 20)},
      {"one byte too long", entier32(1) + entier32(NomAuPlus + 1)},
      {"too many names", entier32(NomsAuPlus + 1)},
      {"more than the whole bound in names that each fit",
       [] {
         // The count itself is within bounds and each name fits, but MessageAuPlus / NomAuPlus + 1
         // full names go past the whole bound.
         std::string o = entier32(NomsAuPlus);
         for (std::size_t i = 0; i < MessageAuPlus / NomAuPlus + 1; ++i)
           o += entier32(NomAuPlus) + std::string(NomAuPlus, 'x');
         return o;
       }()},
      {"bytes after the message", encoder({"/a.ord"}) + "o"},
  };
  // Each case is refused as soon as its header or its total shows the bound is crossed.
  for (const Cas& c : cas) EXPECT_EQ(decoder(c.octets).lecture, Lecture::Refuse) << c.quoi;
  // acceptable applies the same bounds before sending, one check per refusal above.
  EXPECT_FALSE(acceptable({std::string(NomAuPlus + 1, 'n')}));
  EXPECT_FALSE(acceptable(std::vector<std::string>(NomsAuPlus + 1)));
  EXPECT_FALSE(acceptable(
      std::vector<std::string>(MessageAuPlus / NomAuPlus + 1, std::string(NomAuPlus, 'x'))));
}
