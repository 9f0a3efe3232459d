// The frame's part in drafts: every entry keeps one, and at start-up the
// drafts left by an entry that never ended are offered back.
#include <QFile>
#include <QStatusBar>
#include <variant>

#include "entry/SuiviBrouillon.h"
#include "entry/saisieJ.h"
#include "formats/Chargeur.h"
#include "platform/Brouillons.h"
#include "platform/NomSysteme.h"
#include "zbkprinc.h"

namespace zbk {

void Tfenzbk::suivreBrouillon(TSaisieMatch& saisie, const QString& cheminEquipe) {
  auto* suivi = new SuiviBrouillon(saisie, cheminEquipe);
  connect(suivi, &SuiviBrouillon::messageEtat, this,
          [this](const QString& texte) { statusBar()->showMessage(texte); });
  suivi->proposerReprise();
}

void Tfenzbk::reprendreBrouillons() {
  for (const QString& chemin : brouillons::tous()) {
    // An entry of this program or of another one running is writing it.
    if (SuiviBrouillon::enUsage(chemin) || brouillons::tenuAilleurs(chemin)) continue;
    std::variant<Brouillon, QString> examen = examinerBrouillon(chemin);
    if (const QString* motif = std::get_if<QString>(&examen)) {
      statusBar()->showMessage(*motif);
      continue;
    }
    const Brouillon& b = std::get<Brouillon>(examen);
    if (!demanderReprise(this, chemin, b)) continue;
    SuiviBrouillon::repriseAcceptee(chemin);
    ouvrirSaisie(nomDepuisSysteme(QByteArray::fromStdString(b.cheminEquipe)));
  }
}

}  // namespace zbk
