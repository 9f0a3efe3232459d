// The views' own pictures, compiled into the program.
#pragma once

#include <QIcon>

namespace zbk::vues {

// The icon named `nom` among the views' resources.
QIcon iconeVue(const QString& nom);

}  // namespace zbk::vues
