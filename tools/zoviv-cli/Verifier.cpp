#include "Verifier.h"

#include <optional>
#include <string>

#include "Json.h"
#include "Tableau.h"
#include "VerifOrdres.h"
#include "formats/Chargeur.h"
#include "formats/Erreurs.h"

namespace zbk::cli {

namespace {

// The files' kinds are told by the end of their names, as the program does.
void exigerGenre(const std::string& nom, Genre genre, const char* message) {
  if (genreDuNom(nom) != genre) throw Erreur(message);
}

std::vector<Probleme> verifierFichier(const std::string& nom, const TEquipeIni* equipe) {
  try {
    exigerGenre(nom, Genre::EquipeMatch, "Ce n'est pas un fichier d'ordres (.ord ou .zbk)");
    TEquipeMatch ordres;
    LitEquipeMatch(nom, ordres);
    return verifierOrdres(ordres, equipe);
  } catch (const Erreur& e) {
    return {{0, e.what()}};
  }
}

void rapporterTexte(std::ostream& sortie, const std::string& nom,
                    const std::vector<Probleme>& problemes) {
  const std::string fichier = ligneAffichable(nom);
  if (problemes.empty()) sortie << fichier << ": OK\n";
  for (const Probleme& p : problemes) sortie << fichier << ": " << texteProbleme(p) << '\n';
}

void rapporterJson(std::ostream& sortie, const std::string& nom,
                   const std::vector<Probleme>& problemes) {
  EcrivainJson json(sortie);
  json.debutObjet().cle("fichier").texte(nom).cle("ok").booleen(problemes.empty());
  json.cle("problemes").debutTableau();
  for (const Probleme& p : problemes) {
    json.debutObjet().cle("joueur");
    if (p.joueur > 0)
      json.nombre(p.joueur);
    else
      json.nul();
    json.cle("message").texte(p.message).finObjet();
  }
  json.finTableau().finObjet();
  sortie << '\n';
}

void rapporter(std::ostream& sortie, bool json, const std::string& nom,
               const std::vector<Probleme>& problemes) {
  if (json)
    rapporterJson(sortie, nom, problemes);
  else
    rapporterTexte(sortie, nom, problemes);
}

}  // namespace

int verifier(const Commande& commande, std::ostream& sortie) {
  std::optional<TEquipeIni> equipe;
  if (commande.equipe) {
    const std::string nom(*commande.equipe);
    try {
      exigerGenre(nom, Genre::EquipeIni, "Ce n'est pas un fichier d'équipe (.zbki ou .zbi)");
      LitEquipeIni(nom, equipe.emplace());
    } catch (const Erreur& e) {
      // Without the team nothing can be checked against it.
      rapporter(sortie, commande.json, nom, {{0, e.what()}});
      return 1;
    }
  }
  int statut = 0;
  for (const std::string_view fichier : commande.fichiers) {
    const std::string nom(fichier);
    const std::vector<Probleme> problemes = verifierFichier(nom, equipe ? &*equipe : nullptr);
    rapporter(sortie, commande.json, nom, problemes);
    if (!problemes.empty()) statut = 1;
  }
  return statut;
}

}  // namespace zbk::cli
