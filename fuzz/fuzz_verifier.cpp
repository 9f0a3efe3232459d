// zoviv-cli check, with and without a team, over random orders, teams and
// names: one clean "FILE: MESSAGE" line per problem (or "FILE: OK"), the
// problems the rules find, or one strict JSON document per file.
#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>
#include <vector>

#include "Tableau.h"
#include "formats/Records.h"
#include "rules/Controle.h"
#include "support/Cli.h"
#include "support/Dossier.h"
#include "support/Generateur.h"

using namespace zbk;
using zbk::fuzz::exiger;

namespace {

// The record image becomes a byte string; about one draw in eight (value 0 of 0 to 7) cuts it to a
// random shorter length, so that truncated files reach the program as well as full-sized ones.
template <typename Image>
std::string enOctets(const Image& image, FuzzedDataProvider& f) {
  std::string o(image.begin(), image.end());
  if (f.ConsumeIntegralInRange(0, 7) == 0)
    o.resize(f.ConsumeIntegralInRange<std::size_t>(0, o.size()));
  return o;
}

}  // namespace

// Builds a check command line from the fuzzer's bytes, writes an optional team and one to three
// line-up files, predicts each file's problems with verifierOrdres, then runs the command line
// program and compares its lines and status with that prediction.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider f(data, size);
  // The previous input's files are removed first, so the folder holds only what this input writes.
  fuzz::viderDossier();
  const bool json = f.ConsumeBool();
  const TEquipeIni equipe = fuzz::equipeAuHasard(f);
  std::vector<std::string> arguments{"check"};
  if (json) arguments.push_back("--json");
  const bool avecEquipe = f.ConsumeBool();
  bool equipeLisible = false;
  if (avecEquipe) {
    static const char* const Fins[] = {".zbki", ".zbi", ".ord"};
    const std::string fin = f.PickValueInArray(Fins);
    const std::string nom = fuzz::nomDeFichier(f.ConsumeRandomLengthString(30), 9, fin);
    const std::string octets = enOctets(zbk::octets(equipe), f);
    fuzz::ecrire(nom, octets);
    // The team counts as readable only with a team extension and exactly TEquipeIni::Taille bytes;
    // a file cut by enOctets or named ".ord" must make check fail.
    equipeLisible = fin != ".ord" && octets.size() == TEquipeIni::Taille;
    arguments.push_back("--team");
    arguments.push_back(nom);
  }
  // Each file and the problems the rules find in it (none known: unreadable).
  struct Fichier {
    std::string nom;
    std::optional<std::vector<Probleme>> problemes;
  };
  std::vector<Fichier> fichiers;
  const int n = f.ConsumeIntegralInRange(1, 3);
  for (int k = 0; k < n; ++k) {
    static const char* const Fins[] = {".ord", ".zbk", ".zbki", ".cr"};
    const std::string fin = f.PickValueInArray(Fins);
    const std::string nom = fuzz::nomDeFichier(f.ConsumeRandomLengthString(30), k, fin);
    const TEquipeMatch o = fuzz::ordresAuHasard(f, equipe);
    const std::string octets = enOctets(zbk::octets(o), f);
    fuzz::ecrire(nom, octets);
    Fichier fichier{nom, std::nullopt};
    // Problems are predicted only for full-sized ".ord" or ".zbk" files; any other file keeps
    // nullopt, which stands for one line and a failing status.
    if ((fin == ".ord" || fin == ".zbk") && octets.size() == TEquipeMatch::Taille)
      fichier.problemes = verifierOrdres(o, avecEquipe ? &equipe : nullptr);
    fichiers.push_back(fichier);
    arguments.push_back(nom);
  }
  const fuzz::Sortie s = fuzz::executerCli(arguments);
  exiger(s.erreurs.empty(), "check écrit sur la sortie d'erreur");
  // An unreadable team ends check before any file is read: status 1 and, with --json, a single
  // document.
  if (avecEquipe && !equipeLisible) {
    exiger(s.statut == 1, "équipe illisible et statut 0");
    if (json) fuzz::exigerJson(s.sortie, 1);
    return 0;
  }
  if (json) {
    fuzz::exigerJson(s.sortie, fichiers.size());
    return 0;
  }
  fuzz::exigerTexteAffichable(s.sortie);
  const std::vector<std::string> l = fuzz::lignes(s.sortie);
  std::size_t k = 0;
  bool ok = true;
  for (const Fichier& fichier : fichiers) {
    const std::string prefixe = cli::ligneAffichable(fichier.nom) + ": ";
    // A readable file gives one line per problem, or a single "FILE: OK" line when there is none;
    // an unreadable file gives one line. For example, 3 problems give 3 lines and 0 problems give
    // 1.
    const std::size_t attendues =
        fichier.problemes ? std::max<std::size_t>(1, fichier.problemes->size()) : 1;
    for (std::size_t i = 0; i < attendues; ++i, ++k) {
      exiger(k < l.size() && l[k].starts_with(prefixe), "ligne d'un autre fichier");
      if (fichier.problemes && fichier.problemes->empty()) exiger(l[k] == prefixe + "OK", "pas OK");
    }
    // Status 0 is expected only when every file was readable and has no problem.
    ok = ok && fichier.problemes && fichier.problemes->empty();
  }
  // No extra line may follow the last file's lines.
  exiger(k == l.size(), "pas une ligne par problème");
  exiger((s.statut == 0) == ok, "statut faux");
  return 0;
}
