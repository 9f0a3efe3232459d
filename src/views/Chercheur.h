// Finding a word in a long text, case and accents ignored: the text is
// folded once, then each search is a scan of the folded copy. Plain C++:
// how a character folds is given by a table that the caller builds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zbk::vues {

// What each UTF-16 code unit becomes before comparing; one unit gives one
// unit, so that a place in the folded text is the same place in the text.
using Pliage = std::array<char16_t, 65536>;

class Chercheur {
 public:
  explicit Chercheur(const Pliage& pliage) : pliage_(&pliage) {}

  // Takes the text to search from now on.
  void indexer(std::u16string_view texte);
  bool indexe() const { return indexe_; }
  void oublier();

  // Where each occurrence of `motif` starts, in order; occurrences do not
  // overlap. Empty for an empty motif.
  std::vector<std::uint32_t> trouver(std::u16string_view motif) const;

 private:
  const Pliage* pliage_;
  std::u16string plie_;
  bool indexe_ = false;
};

// The occurrence to show from `position`: the first at or after it, else
// the first of all (the search goes round). -1 when there is none.
long premiereDepuis(const std::vector<std::uint32_t>& trouvees, std::size_t position);

}  // namespace zbk::vues
