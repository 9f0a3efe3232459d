#include "ModifOrdres.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "entry/saisieJ.h"
#include "formats/Chargeur.h"
#include "formats/Erreurs.h"
#include "platform/Garde.h"
#include "platform/Messages.h"
#include "platform/NomSysteme.h"
#include "platform/Plateforme.h"
#include "rules/Modification.h"
#include "zbkprinc.h"

namespace zbk {

namespace {

std::optional<std::string> nomDeLEquipe(const QString& chemin) {
  TEquipeIni equipe;
  try {
    LitEquipeIni(cheminSysteme(chemin), equipe);
  } catch (const ErreurES&) {
    // Unreadable, too short, not a file: it cannot be the orders' team.
    return std::nullopt;
  }
  return equipe.NomEquipe.texte();
}

// The one team file of the orders' team beside them, or the one the manager
// picks when there is none or more than one; empty when he cancels.
QString equipeDesOrdres(Tfenzbk& cadre, const QString& cheminOrdres, const TEquipeMatch& ordres) {
  const QString dossier = QFileInfo(cheminOrdres).absolutePath();
  const QStringList trouves = equipesDesOrdres(ordres.NomEquipe.texte(), fichiersEquipe(dossier));
  if (trouves.size() == 1) return trouves.front();
  return plateforme().demanderOuverture(
      &cadre, Tfenzbk::tr("Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi"), dossier);
}

void modifier(Tfenzbk& cadre, const QString& cheminOrdres) {
  TEquipeMatch ordres;
  LitEquipeMatch(cheminSysteme(cheminOrdres), ordres);
  const QString cheminEquipe = equipeDesOrdres(cadre, cheminOrdres, ordres);
  if (cheminEquipe.isEmpty()) return;
  TSaisieMatch* saisie = cadre.ouvrirSaisie(cheminEquipe);
  if (!saisie) return;
  // The manager took back a draft of this team when the entry opened: that
  // is the entry he chose to go on with.
  if (saisie->aDuTravail()) return;
  const Reprise reprise = repriseDesOrdres(ordres, saisie->equipeIni());
  saisie->setNomPropose(cheminOrdres);
  saisie->reprendreOrdres(reprise.etat);
  if (const std::string texte = messageRetraits(reprise.retraits); !texte.empty())
    plateforme().message(saisie, traduireMessage(texte));
}

}  // namespace

QStringList equipesDesOrdres(const std::string& nomEquipe,
                             const std::vector<FichierEquipe>& fichiers) {
  QStringList trouves;
  for (const FichierEquipe& f : fichiers)
    if (f.nomEquipe == nomEquipe) trouves << f.chemin;
  return trouves;
}

// Listed by their bytes: QDir loses those of a Latin-1 name, and the file
// could no longer be read.
QStringList fichiersDuGenre(const QString& dossier, Genre genre) {
  namespace fs = std::filesystem;
  const QString absolu = QFileInfo(dossier).absoluteFilePath();
  QStringList noms;
  std::error_code erreur;
  for (fs::directory_iterator it(cheminFs(absolu), erreur), fin; !erreur && it != fin;
       it.increment(erreur)) {
    const QString nom = nomDeCheminFs(it->path().filename());
    std::error_code e;
    if (genreDuChemin(nom) == genre && it->is_regular_file(e) && lisibleSurSysteme(it->path()))
      noms << nom;
  }
  std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  QStringList chemins;
  for (const QString& nom : noms) chemins << QDir::cleanPath(absolu + QLatin1Char('/') + nom);
  return chemins;
}

std::vector<FichierEquipe> fichiersEquipe(const QString& dossier) {
  std::vector<FichierEquipe> fichiers;
  for (const QString& chemin : fichiersDuGenre(dossier, Genre::EquipeIni))
    fichiers.push_back({chemin, nomDeLEquipe(chemin)});
  return fichiers;
}

void modifierOrdres(Tfenzbk& cadre, const QString& cheminOrdres) {
  garde(&cadre, [&] { modifier(cadre, cheminOrdres); });
}

}  // namespace zbk
