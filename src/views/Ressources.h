// The views' own pictures, compiled into the program.
#pragma once

#include <QIcon>

namespace zbk::vues {

// The icon named `nom` among the views' resources.
QIcon iconeVue(const QString& nom);

// The icon whose pictures, rendered at build time, are the resources
// `chemin`-<W>x<H>.argb, e.g. ":/vues/visua" for ":/vues/visua-16x16.argb"
// and ":/vues/visua-32x32.argb": every size there is, no SVG parsed, no
// picture decoded.
QIcon iconeRendue(const QString& chemin);

}  // namespace zbk::vues
