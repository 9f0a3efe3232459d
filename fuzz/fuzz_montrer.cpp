// zoviv-cli show, as text and as JSON, over random records, reports and
// names: clean UTF-8 lines with no raw control byte, or one strict JSON
// document per file; a file that cannot be shown is told, never skipped.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/Records.h"
#include "support/Cli.h"
#include "support/Dossier.h"
#include "support/Generateur.h"

using namespace zbk;
using zbk::fuzz::exiger;

namespace {

// The bytes of a file of the kind its name says, mostly of the right size.
std::string contenu(FuzzedDataProvider& f, const std::string& fin) {
  std::string octets;
  if (fin == ".zbki" || fin == ".zbi") {
    const auto image = zbk::octets(fuzz::equipeAuHasard(f));
    octets.assign(image.begin(), image.end());
  } else if (fin == ".ord" || fin == ".zbk") {
    const TEquipeIni equipe = fuzz::equipeAuHasard(f);
    const auto image = zbk::octets(fuzz::ordresAuHasard(f, equipe));
    octets.assign(image.begin(), image.end());
  } else {
    return f.ConsumeRandomLengthString(400);
  }
  switch (f.ConsumeIntegralInRange(0, 5)) {
    case 0: octets.resize(f.ConsumeIntegralInRange<std::size_t>(0, octets.size())); break;
    case 1: octets += f.ConsumeRandomLengthString(8); break;
    case 2: {
      // Raw bytes over the record: any value in any field.
      const std::string brut = f.ConsumeRandomLengthString(octets.size());
      std::copy(brut.begin(), brut.end(), octets.begin());
      break;
    }
    default: break;
  }
  return octets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider f(data, size);
  fuzz::viderDossier();
  static const char* const Fins[] = {".zbki", ".zbi", ".ord", ".zbk", ".cr", ".ORD", ".txt", ""};
  const bool json = f.ConsumeBool();
  std::vector<std::string> arguments{"show"};
  if (json) arguments.push_back("--json");
  if (f.ConsumeIntegralInRange(0, 7) == 0) arguments.push_back("--");
  const std::size_t debut = arguments.size();
  // The files shown, one line each in JSON.
  std::size_t fichiers = 0;
  const int n = f.ConsumeIntegralInRange(1, 3);
  for (int k = 0; k < n; ++k) {
    const std::string fin = f.PickValueInArray(Fins);
    const std::string nom = fuzz::nomDeFichier(f.ConsumeRandomLengthString(40), k, fin);
    switch (f.ConsumeIntegralInRange(0, 9)) {
      case 0: ++fichiers; break;  // missing
      case 1: {
        // A folder is walked, subfolders too: what it holds of the kinds show
        // takes is shown in its place.
        std::filesystem::create_directory(nom);
        const int dedans = f.ConsumeIntegralInRange(0, 2);  // nothing, a file, one a level down
        if (dedans == 0) break;
        const std::string finDedans = f.PickValueInArray(Fins);
        const std::string dossier = dedans == 2 ? nom + "/s" : nom;
        std::filesystem::create_directory(dossier);
        fuzz::ecrire(dossier + "/d" + finDedans, contenu(f, finDedans));
        if (finDedans != ".txt" && !finDedans.empty()) ++fichiers;
        break;
      }
      default: fuzz::ecrire(nom, contenu(f, fin)); ++fichiers;
    }
    arguments.push_back(nom);
  }
  // The same names from a list instead, one a line or NUL-separated: the same
  // files in the same order.
  if (const int depuis = f.ConsumeIntegralInRange(0, 2); depuis > 0) {
    const bool nul = depuis == 2 || std::any_of(arguments.begin() + debut, arguments.end(),
                                                [](const std::string& a) {
                                                  return a.find('\n') != std::string::npos;
                                                });
    std::string liste;
    for (std::size_t i = debut; i < arguments.size(); ++i)
      liste += arguments[i] + (nul ? '\0' : '\n');
    if (f.ConsumeBool()) liste.pop_back();  // the last name without its separator
    const std::string nomListe = fuzz::dossierDeTravail() + "/liste";
    fuzz::ecrire(nomListe, liste);
    arguments.resize(debut);
    arguments.insert(arguments.begin() + 1, {"--depuis", nomListe});
    if (nul) arguments.insert(arguments.begin() + 1, "-0");
  }
  const fuzz::Sortie s = fuzz::executerCli(arguments);
  if (json) {
    fuzz::exigerJson(s.sortie, fichiers);
    exiger(s.erreurs.empty(), "--json écrit sur la sortie d'erreur");
  } else {
    fuzz::exigerTexteAffichable(s.sortie, true);
    fuzz::exigerTexteAffichable(s.erreurs);
    const std::size_t echecs = fuzz::lignes(s.erreurs).size();
    exiger((s.statut == 0) == (echecs == 0), "statut et erreurs en désaccord");
    exiger(echecs <= fichiers, "plus d'erreurs que de fichiers");
  }
  return 0;
}
