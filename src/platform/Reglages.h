// The user's settings: the recent files, the folders of the dialogs and the
// game master's address. Nothing else is kept between runs.
#pragma once

#include <QString>
#include <QVariant>

namespace zbk {

// "zoviv/zoviv.conf" in the user's configuration folder ($XDG_CONFIG_HOME,
// else ~/.config), looked up anew at each call so that tests can move it.
QString cheminReglages();

// The settings as this program knows them: read once from their place, then
// kept in memory, which every read sees at once. A change is written there
// soon after, on a thread of its own, the changes made together in one write
// that stays atomic; the interface never waits for the disk.
class Reglages {
 public:
  QVariant value(const QString& cle, const QVariant& defaut = QVariant()) const;
  void setValue(const QString& cle, const QVariant& valeur);
};

// The settings of the place named now. A settings file that is not a regular
// file, or larger than 1 MiB, is not read: a regular one is renamed
// "zoviv.conf.illisible-<date>", anything else left alone, and the program
// runs on its defaults. A new one is created private (0600, its folder 0700).
// A file changed by another program since it was last read is read again.
Reglages* reglages();
// Returns once every change made before is on disk: before the program ends,
// and wherever the disk must hold what the program knows.
void attendreReglages();
// The status-bar line that says the settings were set aside; empty when not.
QString avertissementReglages();

// A file or folder name as a setting's value, and back: a name that is not
// valid text (a Latin-1 name) is kept as its bytes, which a text value would
// turn into '?'.
QVariant valeurDeNom(const QString& nom);
QString nomDeValeur(const QVariant& valeur);

}  // namespace zbk
