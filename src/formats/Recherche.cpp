/*
 * Lists the team files in the folder of an orders file whose stored team name matches a given
 * name. Each folder entry is first filtered by the loader's kind for its file name, then the first
 * TEquipeIni::Taille bytes are decoded and the team name compared byte for byte. The matching
 * paths come back sorted.
 */
#include "Recherche.h"

#include <algorithm>
#include <filesystem>

#include "Chargeur.h"
#include "Erreurs.h"
#include "Lecture.h"
#include "Records.h"

namespace zbk {

namespace {

bool estEquipe(const std::filesystem::path& chemin, std::string_view nomEquipe) {
  std::array<std::uint8_t, TEquipeIni::Taille> record{};
  try {
    lireDebutFichier(utf8DuCheminFs(chemin), record.data(), record.size());
  } catch (const ErreurES&) {
    // Any ErreurES from the read means the file is not that team, not a failure of the search.
    return false;
  }
  return lireEquipeIni(record).NomEquipe.texte() == nomEquipe;
}

}  // namespace

std::vector<std::string> equipesNommees(const std::string& cheminOrdres,
                                        std::string_view nomEquipe) {
  namespace fs = std::filesystem;
  fs::path dossier = cheminFsUtf8(cheminOrdres).parent_path();
  // A bare file name has an empty parent, so the current folder is searched.
  if (dossier.empty()) dossier = ".";
  std::vector<std::string> trouvees;
  std::error_code ec;
  // The error_code forms never throw: a folder that cannot be listed, or a step that fails, ends
  // the loop with what was found so far.
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    const fs::path& chemin = it->path();
    if (genreDuNom(utf8DuCheminFs(chemin.filename())) != Genre::EquipeIni) continue;
    if (estEquipe(chemin, nomEquipe)) trouvees.push_back(utf8DuCheminFs(chemin));
  }
  std::sort(trouvees.begin(), trouvees.end());
  return trouvees;
}

}  // namespace zbk
