/*
 * Catches everything a command throws: a std::exception's French text goes through traduireMessage
 * into the error box, and anything else gets one fixed message.
 */
#include "Garde.h"

#include <exception>

#include <QCoreApplication>

#include "Messages.h"
#include "Plateforme.h"

namespace zbk {

bool garde(QWidget* parent, const std::function<void()>& commande) {
  try {
    commande();
    return true;
  } catch (const std::exception& e) {
    plateforme().erreur(parent, traduireMessage(e.what()));
  } catch (...) {
    plateforme().erreur(parent, QCoreApplication::translate("zbk::Messages", "Erreur inattendue"));
  }
  return false;
}

}  // namespace zbk
