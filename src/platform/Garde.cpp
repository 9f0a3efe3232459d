#include "Garde.h"

#include <exception>

#include "Plateforme.h"

namespace zbk {

bool garde(QWidget* parent, const std::function<void()>& commande) {
  try {
    commande();
    return true;
  } catch (const std::exception& e) {
    plateforme().erreur(parent, QString::fromUtf8(e.what()));
  } catch (...) {
    plateforme().erreur(parent, QStringLiteral("Erreur inattendue"));
  }
  return false;
}

}  // namespace zbk
