// What follows the saving of orders by an entry: the file noted among the
// recent files and its folder kept, the match-team sheets open on that file
// shown again, the offer to send it by e-mail, then the entry and its team
// sheet closed.
#pragma once

#include <QString>

class QMdiArea;

namespace zbk {

class TSaisieMatch;

// Connects `saisie`'s saved orders to what follows them, among the document
// windows of `zone`. Call it after the entry's draft is followed, so that
// the draft is gone before anything is asked.
void brancherSuiteOrdres(QMdiArea& zone, TSaisieMatch& saisie);

// The match-team sheets of `zone` open on the file `chemin` read it again.
void rechargerFeuillesOrdres(QMdiArea& zone, const QString& chemin);

}  // namespace zbk
