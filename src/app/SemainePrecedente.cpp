#include "SemainePrecedente.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "ModifOrdres.h"
#include "entry/saisieJ.h"
#include "formats/Chargeur.h"
#include "formats/Erreurs.h"
#include "platform/Messages.h"
#include "platform/NomSysteme.h"
#include "platform/Plateforme.h"
#include "rules/Semaine.h"
#include "zbkprinc.h"

namespace zbk {

std::optional<OrdresPrecedents> derniersOrdres(const QString& dossier,
                                               const std::string& nomEquipe) {
  std::vector<std::pair<QDateTime, QString>> candidats;
  for (const QString& chemin : fichiersDuGenre(dossier, Genre::EquipeMatch))
    candidats.emplace_back(QFileInfo(chemin).lastModified(), chemin);
  // Newest first; at the same moment, the last name.
  std::sort(candidats.begin(), candidats.end(), [](const auto& a, const auto& b) { return a > b; });
  for (const auto& [moment, chemin] : candidats) {
    OrdresPrecedents p{chemin, moment, {}};
    try {
      LitEquipeMatch(cheminSysteme(chemin), p.ordres);
    } catch (const ErreurES&) {
      continue;
    }
    if (p.ordres.NomEquipe.texte() == nomEquipe) return p;
  }
  return std::nullopt;
}

QString questionSemaine(const OrdresPrecedents& precedents) {
  return Tfenzbk::tr("Reprendre la composition des ordres %1 du %2 ?")
      .arg(QFileInfo(precedents.chemin).fileName(),
           precedents.modification.toString(QStringLiteral("dd/MM/yyyy")));
}

void partirDesOrdres(TSaisieMatch& saisie, const TEquipeMatch& ordres) {
  const DepartSemaine depart = departDeSemaine(ordres, saisie.equipeIni());
  saisie.reprendreSemaine(depart.etat, depart.report);
  if (const std::string texte = messageDepart(depart); !texte.empty())
    plateforme().message(&saisie, traduireMessage(texte));
}

// An entry just started, and no draft taken back: the newest orders of its
// team beside its team file are offered.
void Tfenzbk::proposerSemainePrecedente(TSaisieMatch& saisie) {
  if (saisie.aDuTravail()) return;
  const std::optional<OrdresPrecedents> p = derniersOrdres(
      QFileInfo(saisie.cheminEquipe()).absolutePath(), saisie.equipeIni().NomEquipe.texte());
  if (p && plateforme().question(&saisie, questionSemaine(*p), mrOui) == mrOui)
    partirDesOrdres(saisie, p->ordres);
}

// The team file, then the orders to start from, in the team's folder.
void Tfenzbk::SaisieDepuisOrdres1Click() {
  const std::optional<Document> equipe = demander(Genre::EquipeIni);
  if (!equipe) return;
  const auto& doc = std::get<DocEquipeIni>(*equipe);
  const std::optional<Document> ordres =
      demander(Genre::EquipeMatch, QFileInfo(doc.chemin).absolutePath());
  if (!ordres) return;
  const TEquipeMatch& o = std::get<DocEquipeMatch>(*ordres).equipe;
  if (o.NomEquipe.texte() != doc.equipe.NomEquipe.texte()) {
    plateforme().message(this, traduireMessage(msg::AutreEquipe));
    return;
  }
  TSaisieMatch* saisie = montrerEquipe(doc, true);
  // A draft of this team taken back is the entry the manager goes on with.
  if (saisie && !saisie->aDuTravail()) partirDesOrdres(*saisie, o);
}

}  // namespace zbk
