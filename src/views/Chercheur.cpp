/*
 * Folds the text once through the caller's table into `plie_`, then each call to `trouver` folds
 * the motif the same way and scans that folded copy, so `indexer` must come before any search, and
 * `oublier` gives the copy's memory back. Because a folded unit keeps its place, every offset
 * found is also an offset in the original text. `premiereDepuis` then picks, from those sorted
 * offsets, which occurrence to show.
 */
#include "Chercheur.h"

#include <algorithm>

namespace zbk::vues {

void Chercheur::indexer(std::u16string_view texte) {
  plie_.resize(texte.size());
  const Pliage& p = *pliage_;
  std::transform(texte.begin(), texte.end(), plie_.begin(), [&p](char16_t c) { return p[c]; });
  indexe_ = true;
}

void Chercheur::oublier() {
  std::u16string().swap(plie_);
  indexe_ = false;
}

std::vector<std::uint32_t> Chercheur::trouver(std::u16string_view motif) const {
  std::vector<std::uint32_t> trouvees;
  if (motif.empty()) return trouvees;
  std::u16string m(motif);
  for (char16_t& c : m) c = (*pliage_)[c];
  const std::u16string_view texte(plie_);
  const char16_t premier = m.front();
  const std::u16string_view reste = std::u16string_view(m).substr(1);
  const char16_t* const debut = texte.data();
  const char16_t* const fin = debut + texte.size();
  // The first unit by a plain loop that the compiler vectorises, the rest
  // compared only where it matches.
  for (const char16_t* p = debut; fin - p >= static_cast<std::ptrdiff_t>(m.size());) {
    // Only a start at or before `fin - (m.size() - 1)` leaves room for the whole motif, so
    // reaching that bound means no further occurrence.
    p = std::find(p, fin - (m.size() - 1), premier);
    if (p == fin - (m.size() - 1)) break;
    if (std::u16string_view(p + 1, reste.size()) == reste) {
      trouvees.push_back(static_cast<std::uint32_t>(p - debut));
      // Jumping past the whole match keeps occurrences apart: in "aaaa", "aa" is found at 0 and 2,
      // never at 1.
      p += m.size();
    } else {
      ++p;
    }
  }
  return trouvees;
}

long premiereDepuis(const std::vector<std::uint32_t>& trouvees, std::size_t position) {
  if (trouvees.empty()) return -1;
  const auto i = std::lower_bound(trouvees.begin(), trouvees.end(), position);
  // With {5, 20, 40}, position 25 gives 1 (the start 40), and position 50 finds nothing at or
  // after it, so it gives 0.
  return i == trouvees.end() ? 0 : static_cast<long>(i - trouvees.begin());
}

}  // namespace zbk::vues
