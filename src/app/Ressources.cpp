#include "Ressources.h"

#include <QtCore/qglobal.h>

static void initialiser() {
  Q_INIT_RESOURCE(ressources);
}

namespace zbk {

void chargerRessourcesProgramme() {
  static const bool chargees = (initialiser(), true);
  Q_UNUSED(chargees);
}

}  // namespace zbk
