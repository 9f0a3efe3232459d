/*
 * Runs the show command: takes each name that Noms gives, loads it into one reused Document, and
 * writes it as text, CSV or one JSON line. A file that fails is reported and sets the status to 1,
 * but the batch goes on. A name given directly that is a folder is walked instead of reported.
 */
#include "Montrer.h"

#include <string>

#include "JsonDocument.h"
#include "Noms.h"
#include "Rapport.h"
#include "Tableau.h"
#include "Texte.h"
#include "formats/Chargeur.h"
#include "formats/Csv.h"
#include "formats/Erreurs.h"

namespace zbk::cli {

namespace {

// One document as the loader gives it; a report also brings its text.
struct Document {
  // Says which of the members below holds this file's data; only that member is read.
  Genre genre = Genre::Aucun;
  TEquipeIni equipeIni;
  TEquipeMatch equipeMatch;
  std::string rapport;
};

// The kind as the JSON output names it.
const char* texteGenre(Genre genre) {
  // charger refuses Aucun, so the empty string is never written.
  switch (genre) {
    case Genre::EquipeIni: return "zbi";
    case Genre::EquipeMatch: return "ord";
    case Genre::CompteRendu: return "cr";
    case Genre::Aucun: break;
  }
  return "";
}

// Throws zbk::Erreur when the file cannot be read or is of no known kind.
void charger(const std::string& nom, Document& d) {
  ChargeDocument(nom, d.equipeIni, d.equipeMatch, d.genre);
  // A file of no known kind becomes an error, which the caller reports like an unreadable file.
  if (d.genre == Genre::Aucun) throw Erreur("Type de document inconnu");
  // The report's text is read on its own, since neither record holds it.
  if (d.genre == Genre::CompteRendu) d.rapport = lireRapport(nom);
}

// The window's caption: "Visualisation [", "Eq. Match [" or "Equipe [".
std::string legende(const Document& d, const std::string& nom, LangueCli langue) {
  // A report falls to the last choice.
  const char* debut = d.genre == Genre::EquipeIni     ? "Visualisation ["
                      : d.genre == Genre::EquipeMatch ? "Eq. Match ["
                                                      : "Equipe [";
  return dire(langue, debut) + ligneAffichable(NomAffiche(nom)) + "]";
}

void ecrireTexte(std::ostream& sortie, const Document& d, const std::string& nom,
                 LangueCli langue) {
  sortie << legende(d, nom, langue) << "\n\n";
  if (d.genre == Genre::EquipeIni) {
    ecrireEquipeIniTexte(sortie, d.equipeIni, langue);
  } else if (d.genre == Genre::EquipeMatch) {
    ecrireEquipeMatchTexte(sortie, d.equipeMatch, langue);
  } else {
    sortie << texteAffichable(d.rapport);
    // Ends a report that lacks a final newline, so the blank line before the next document stands
    // alone; an empty report writes nothing.
    if (!d.rapport.empty() && !d.rapport.ends_with('\n')) sortie << '\n';
  }
}

void ecrireJson(std::ostream& sortie, const Document& d, const std::string& nom) {
  EcrivainJson json(sortie);
  // Every object starts with "fichier"; failures carry "erreur" where documents carry "genre".
  json.debutObjet().cle("fichier").texte(nom).cle("genre").texte(texteGenre(d.genre));
  if (d.genre == Genre::EquipeIni)
    ecrireEquipeIniJson(json, d.equipeIni);
  else if (d.genre == Genre::EquipeMatch)
    ecrireEquipeMatchJson(json, d.equipeMatch);
  else
    json.cle("texte").texte(d.rapport);
  json.finObjet();
  // The writer sends the object when it closes; this newline makes one object per line.
  sortie << '\n';
}

void ecrireEchec(std::ostream& sortie, std::ostream& erreurs, const Commande& commande,
                 const std::string& nom, const std::string& francais) {
  const std::string message = dire(commande.langue, francais);
  // Without --json, failures go to the error stream so the output holds only documents; with
  // --json, they are objects in the output itself.
  if (!commande.json) {
    erreurs << ligneAffichable(nom + ": " + message) << '\n';
    return;
  }
  EcrivainJson(sortie)
      .debutObjet()
      .cle("fichier")
      .texte(nom)
      .cle("erreur")
      .texte(message)
      .finObjet();
  sortie << '\n';
}

}  // namespace

int montrer(const Commande& commande, std::ostream& sortie, std::ostream& erreurs) {
  int statut = 0;
  bool premier = true;
  Noms noms(commande, Selection::Documents);
  Nom n;
  // One for the whole batch: its two records are 23 KiB to clear.
  Document d;
  const LibellesCsv libelles = libellesCsv(commande.langue);
  while (noms.suivant(n)) {
    const std::string& nom = n.chemin;
    // Reset so that nothing from the previous file is taken for this one.
    d.genre = Genre::Aucun;
    d.rapport.clear();
    try {
      // An error that Noms attached to the name is reported like a failed load.
      if (!n.erreur.empty()) throw Erreur(n.erreur);
      charger(nom, d);
    } catch (const Erreur& e) {
      // Only a name with donne set is walked when it is a folder: its files are added to the names
      // still to come.
      if (n.donne && estDossier(nom)) {
        noms.parcourir(nom);
        continue;
      }
      ecrireEchec(sortie, erreurs, commande, nom, e.what());
      statut = 1;
      continue;
    }
    if (commande.json) {
      ecrireJson(sortie, d, nom);
      continue;
    }
    // The JSON path above accepts reports; only CSV refuses them.
    if (commande.csv && d.genre == Genre::CompteRendu) {
      ecrireEchec(sortie, erreurs, commande, nom, "un compte rendu n'a pas de forme CSV");
      statut = 1;
      continue;
    }
    // CSV: one after the other, an empty line between.
    if (!premier) sortie << (commande.csv ? "\r\n" : "\n");
    premier = false;
    if (commande.csv)
      sortie << (d.genre == Genre::EquipeIni ? csvEquipe(d.equipeIni, libelles)
                                             : csvEquipeMatch(d.equipeMatch, libelles));
    else
      ecrireTexte(sortie, d, nom, commande.langue);
  }
  return statut;
}

}  // namespace zbk::cli
