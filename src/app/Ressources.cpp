#include "Ressources.h"

#include <QtPlugin>

#include "views/Ressources.h"

// PNG files read without asking every image plugin first (PngDirect.cpp).
Q_IMPORT_PLUGIN(PngDirect)

namespace zbk {

QIcon icone(const char* nom) {
  return vues::iconeRendue(QStringLiteral(":/icones/") + QLatin1String(nom));
}

}  // namespace zbk
