/*
 * Connects the entry model to Qt: the wrapper makes itself the model's observer when built, and
 * turns an out-of-position notice into a translated status message.
 */
#include "ModeleSaisieQt.h"

#include <QCoreApplication>

#include "platform/Texte.h"

namespace zbk {

ModeleSaisieQt::ModeleSaisieQt(const TEquipeIni& equipe, QObject* parent)
    : QObject(parent), modele_(equipe) {
  modele_.observer(this);
}

void ModeleSaisieQt::horsPoste(const TJoueur& place) {
  emit avisHorsPoste(messageHorsPoste(place));
}

QString messageHorsPoste(const TJoueur& place) {
  return QCoreApplication::translate("zbk::ModeleSaisieQt", "%1 joue hors de son poste : niveau %2")
      .arg(depuis1252(place.Nom.texte()), entierVersTexte(place.Niv));
}

}  // namespace zbk
