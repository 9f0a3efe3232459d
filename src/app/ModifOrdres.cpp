#include "ModifOrdres.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "entry/saisieJ.h"
#include "formats/Chargeur.h"
#include "formats/Erreurs.h"
#include "platform/Garde.h"
#include "platform/Plateforme.h"
#include "rules/Modification.h"
#include "zbkprinc.h"

namespace zbk {

namespace {

const QString FiltreEquipes = QStringLiteral("Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi");

std::string systeme(const QString& chemin) {
  return QFile::encodeName(chemin).toStdString();
}

std::optional<std::string> nomDeLEquipe(const QString& chemin) {
  TEquipeIni equipe;
  try {
    LitEquipeIni(systeme(chemin), equipe);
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
  return plateforme().demanderOuverture(&cadre, FiltreEquipes, dossier);
}

void modifier(Tfenzbk& cadre, const QString& cheminOrdres) {
  TEquipeMatch ordres;
  LitEquipeMatch(systeme(cheminOrdres), ordres);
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
    plateforme().message(saisie, QString::fromStdString(texte));
}

}  // namespace

QStringList equipesDesOrdres(const std::string& nomEquipe,
                             const std::vector<FichierEquipe>& fichiers) {
  QStringList trouves;
  for (const FichierEquipe& f : fichiers)
    if (f.nomEquipe == nomEquipe) trouves << f.chemin;
  return trouves;
}

std::vector<FichierEquipe> fichiersEquipe(const QString& dossier) {
  std::vector<FichierEquipe> fichiers;
  const QFileInfoList liste =
      QDir(dossier).entryInfoList({QStringLiteral("*.zbki"), QStringLiteral("*.zbi")},
                                  QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& f : liste)
    fichiers.push_back({f.absoluteFilePath(), nomDeLEquipe(f.absoluteFilePath())});
  return fichiers;
}

void modifierOrdres(Tfenzbk& cadre, const QString& cheminOrdres) {
  garde(&cadre, [&] { modifier(cadre, cheminOrdres); });
}

}  // namespace zbk
