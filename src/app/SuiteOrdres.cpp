/*
 * Handles what follows an entry's saving of orders. brancherSuiteOrdres ties the entry's
 * ordresEnregistres signal to suite. suite makes the match-team sheets open on the same file read
 * it again, passes the path to ordresEnregistres for the entry's window, and then closes the
 * entry's sheet and the entry. The connection uses the entry as its context, so it ends with the
 * entry, and the area is held by a QPointer that is checked before each use.
 */
#include "SuiteOrdres.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QPointer>

#include "entry/saisieJ.h"
#include "formats/Chargeur.h"
#include "formats/Erreurs.h"
#include "platform/Courriel.h"
#include "platform/Documents.h"
#include "platform/Garde.h"
#include "platform/NomSysteme.h"
#include "views/VisuaJ.h"

namespace zbk {

namespace {

bool memeFichier(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
  // canonicalFilePath is empty for a file that does not exist, so the absolute paths are compared
  // instead.
  return ca.isEmpty() || cb.isEmpty() ? fa.absoluteFilePath() == fb.absoluteFilePath() : ca == cb;
}

void suite(QMdiArea& zone, TSaisieMatch& saisie, const QString& chemin) {
  // Guarded pointers: the steps before the closing may delete either window, and data() then gives
  // null.
  QPointer<TSaisieMatch> entree(&saisie);
  QPointer<QWidget> feuille(saisie.feuille());
  // What the sheets show must be what the file holds before anything is asked.
  rechargerFeuillesOrdres(zone, chemin);
  ordresEnregistres(saisie.window(), chemin);
  fermerDocument(feuille.data());
  fermerDocument(entree.data());
}

}  // namespace

void brancherSuiteOrdres(QMdiArea& zone, TSaisieMatch& saisie) {
  QPointer<QMdiArea> z(&zone);
  QObject::connect(&saisie, &TSaisieMatch::ordresEnregistres, &saisie,
                   [z, s = &saisie](const QString& chemin) {
                     if (z) suite(*z, *s, chemin);
                   });
}

void rechargerFeuillesOrdres(QMdiArea& zone, const QString& chemin) {
  for (TVisuaJournee* vue : zone.findChildren<TVisuaJournee*>()) {
    // Sheets with no file are skipped; each matching sheet reads the file again on its own.
    if (vue->chemin().isEmpty() || !memeFichier(vue->chemin(), chemin)) continue;
    garde(vue, [&] {
      TEquipeMatch lu;
      LitEquipeMatch(cheminSysteme(chemin), lu);
      vue->Affiche(lu);
    });
  }
}

}  // namespace zbk
