// The user's settings: the recent files, the folders of the dialogs and the
// game master's address. Nothing else is kept between runs.
#pragma once

#include <QSettings>
#include <memory>

namespace zbk {

// "zoviv/zoviv.conf" in the user's configuration folder ($XDG_CONFIG_HOME,
// else ~/.config), looked up anew at each call so that tests can move it.
QString cheminReglages();
std::unique_ptr<QSettings> reglages();

// A file or folder name as a setting's value, and back: a name that is not
// valid text (a Latin-1 name) is kept as its bytes, which a text value would
// turn into '?'.
QVariant valeurDeNom(const QString& nom);
QString nomDeValeur(const QVariant& valeur);

}  // namespace zbk
