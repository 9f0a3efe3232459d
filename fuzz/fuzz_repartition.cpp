// The points grid over any orders record: each total is the exact sum of its
// parts in 64 bits, whatever 32-bit values the record holds.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>

#include "formats/Records.h"
#include "formats/Repartition.h"
#include "support/Generateur.h"
#include "support/Invariants.h"

using namespace zbk;
using zbk::fuzz::exiger;

namespace {

TEquipeMatch ordres(FuzzedDataProvider& f) {
  if (f.ConsumeBool()) {
    std::array<std::uint8_t, TEquipeMatch::Taille> image{};
    const auto octets = f.ConsumeBytes<std::uint8_t>(image.size());
    std::copy(octets.begin(), octets.end(), image.begin());
    return lireEquipeMatch(image);
  }
  return fuzz::ordresAuHasard(f, fuzz::equipeAuHasard(f));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider f(data, size);
  const TEquipeMatch e = ordres(f);
  const Repartition r = repartir(e);
  // Its own sums, in 128 bits: nothing may wrap.
  std::array<__int128, NbLignes> niveaux{};
  for (int k = 1; k <= 11; ++k) {
    const TJoueur& j = e.emplacement(k);
    const std::string pos = j.Pos.texte();
    static const char* const Codes[] = {"GB", "LB", "DF", "MT", "AV"};
    for (std::size_t l = 0; l < NbLignes; ++l)
      if (pos == Codes[l]) niveaux[l] += j.Niv;
  }
  for (std::size_t l = 0; l < NbLignes; ++l) {
    exiger(r.sousTotal[l] == niveaux[l], "sous-total faux");
    const bool gardien = l == GB || l == LB;
    exiger(r.jeuDur[l] == e.AvJD[l], "jeu dur faux");
    // Two hard-play points raise the goalkeeper or the sweeper by one level.
    const __int128 jd = gardien ? e.AvJD[l] / 2 : e.AvJD[l];
    exiger(r.domicile[l] == (gardien ? 0 : e.AvDom[l]), "domicile faux");
    exiger(r.motivation[l] == (gardien ? 0 : e.AvMot[l]), "motivation fausse");
    const __int128 total = niveaux[l] + jd + r.domicile[l] + r.motivation[l];
    exiger(r.total[l] == total, "total faux");
  }
  exiger(totauxLignes(r.sousTotal, e) == r.total, "totaux des lignes différents de la grille");
  return 0;
}
