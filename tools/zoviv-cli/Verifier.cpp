#include "Verifier.h"

#include <optional>
#include <string>

#include "Json.h"
#include "Noms.h"
#include "Tableau.h"
#include "VerifOrdres.h"
#include "formats/Chargeur.h"
#include "formats/Entier.h"
#include "formats/Erreurs.h"

namespace zbk::cli {

namespace {

// The files' kinds are told by the end of their names, as the program does.
void exigerGenre(const std::string& nom, Genre genre, const char* message) {
  if (genreDuNom(nom) != genre) throw Erreur(message);
}

struct Verdict {
  std::vector<Probleme> problemes;
  bool illisible = false;  // the file itself could not be taken as orders
};

// `ordres`: room for the file's record, one for the whole batch.
Verdict verifierFichier(const std::string& nom, const TEquipeIni* equipe, TEquipeMatch& ordres) {
  OctetsEquipeMatch image;
  std::uint64_t reste = 0;
  try {
    exigerGenre(nom, Genre::EquipeMatch, "Ce n'est pas un fichier d'ordres (.ord ou .zbk)");
    reste = lireRecordEtReste(nom, image.data(), image.size());
  } catch (const Erreur& e) {
    return {{{0, e.what()}}, true};
  }
  lireEquipeMatch(image, ordres);
  Verdict v{verifierOrdres(ordres, equipe)};
  // The program reads the first record alone; what follows may be another
  // file's bytes, which the manager would want to know.
  if (reste > 0)
    v.problemes.insert(v.problemes.begin(),
                       {0, "Le fichier contient " + IntToStr(static_cast<std::int64_t>(reste)) +
                               " octets après l'enregistrement"});
  return v;
}

void rapporterTexte(std::ostream& sortie, const std::string& nom,
                    const std::vector<Probleme>& problemes, LangueCli langue) {
  // Each line whole, in one write.
  const std::string fichier = ligneAffichable(nom) + ": ";
  if (problemes.empty()) sortie << fichier + "OK\n";
  for (const Probleme& p : problemes) sortie << fichier + texteProbleme(p, langue) + '\n';
}

void rapporterJson(std::ostream& sortie, const std::string& nom,
                   const std::vector<Probleme>& problemes, LangueCli langue) {
  EcrivainJson json(sortie);
  json.debutObjet().cle("fichier").texte(nom).cle("ok").booleen(problemes.empty());
  json.cle("problemes").debutTableau();
  for (const Probleme& p : problemes) {
    json.debutObjet().cle("joueur");
    if (p.joueur > 0)
      json.nombre(p.joueur);
    else
      json.nul();
    json.cle("message").texte(dire(langue, p.message)).finObjet();
  }
  json.finTableau().finObjet();
  sortie << '\n';
}

void rapporter(std::ostream& sortie, const Commande& commande, const std::string& nom,
               const std::vector<Probleme>& problemes) {
  if (commande.json)
    rapporterJson(sortie, nom, problemes, commande.langue);
  else
    rapporterTexte(sortie, nom, problemes, commande.langue);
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
      rapporter(sortie, commande, nom, {{0, e.what()}});
      return 1;
    }
  }
  int statut = 0;
  Noms noms(commande, Selection::Ordres);
  Nom nom;
  TEquipeMatch ordres;
  while (noms.suivant(nom)) {
    if (!nom.erreur.empty()) {
      rapporter(sortie, commande, nom.chemin, {{0, nom.erreur}});
      statut = 1;
      continue;
    }
    const Verdict v = verifierFichier(nom.chemin, equipe ? &*equipe : nullptr, ordres);
    if (v.illisible && nom.donne && estDossier(nom.chemin)) {
      noms.parcourir(nom.chemin);
      continue;
    }
    rapporter(sortie, commande, nom.chemin, v.problemes);
    if (!v.problemes.empty()) statut = 1;
  }
  return statut;
}

}  // namespace zbk::cli
