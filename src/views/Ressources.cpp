#include "Ressources.h"

// A static library's resources are linked in only when something names them.
static void chargerRessources() {
  Q_INIT_RESOURCE(vues);
}

namespace zbk::vues {

QIcon iconeVue(const QString& nom) {
  static const bool chargees = (chargerRessources(), true);
  Q_UNUSED(chargees);
  return QIcon(QStringLiteral(":/vues/") + nom + QStringLiteral(".svg"));
}

}  // namespace zbk::vues
