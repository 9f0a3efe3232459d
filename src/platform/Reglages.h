// The user's settings: the recent files, the folders of the dialogs and the
// game master's address. Nothing else is kept between runs.
#pragma once

#include <QSettings>
#include <memory>

namespace zbk {

// "zoviv/zoviv.conf" in the user's configuration folder ($XDG_CONFIG_HOME,
// else ~/.config), looked up anew at each call so that tests can move it.
QString cheminReglages();
// A settings file that is not a regular file, or larger than 1 MiB, is not
// read: a regular one is renamed "zoviv.conf.illisible-<date>", anything
// else left alone, and the program runs on its defaults. A new one is
// created private (0600, its folder 0700).
std::unique_ptr<QSettings> reglages();
// The status-bar line that says the settings were set aside; empty when not.
QString avertissementReglages();

// A file or folder name as a setting's value, and back: a name that is not
// valid text (a Latin-1 name) is kept as its bytes, which a text value would
// turn into '?'.
QVariant valeurDeNom(const QString& nom);
QString nomDeValeur(const QVariant& valeur);

}  // namespace zbk
