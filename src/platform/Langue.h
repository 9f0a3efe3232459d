// The language the program speaks. French is the game's and the source of
// every text: under a French locale, and any locale the program has no
// translation for, the texts are exactly the program's own. English where the
// user's locale asks for it: LANGUAGE (a list, read as gettext reads it),
// else LC_ALL, LC_MESSAGES or LANG naming en_….
#pragma once

#include <QString>

class QCoreApplication;

namespace zbk {

enum class Langue { Francais, Anglais };

// What the environment asks for.
Langue langueDemandee();
// The language installed by installerLangue (French before).
Langue langueCourante();

// Installs the translation the environment asks for, with Qt's own texts
// (dialog buttons, the file dialogs) in the same language.
void installerLangue(QCoreApplication& application);
void installerFrancais(QCoreApplication& application);

// A text of the program in `langue` before any application object exists
// (the command line's answers, the message when no display can be reached):
// `source` itself under French, else the translation the program carries.
QString texteEn(Langue langue, const char* contexte, const char* source);

}  // namespace zbk
