/*
 * Gives the CSV labels in the program's language: the words are marked with QT_TRANSLATE_NOOP
 * under the context "zbk::Csv" so translation tools extract them, and libellesCsv builds the
 * labels once through libellesTraduits, with traduit as the translator.
 */
#include "TextesCsv.h"

#include <QCoreApplication>

namespace zbk {

namespace {

// The French words of LibellesCsv, listed for the translators.
[[maybe_unused]] constexpr const char* Mots[] = {
    QT_TRANSLATE_NOOP("zbk::Csv", "Pos."),
    QT_TRANSLATE_NOOP("zbk::Csv", "Nom"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Niv."),
    QT_TRANSLATE_NOOP("zbk::Csv", "Age"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Buts"),
    QT_TRANSLATE_NOOP("zbk::Csv", "PD"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Dispo"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Match"),
    QT_TRANSLATE_NOOP("zbk::Csv", "St"),
    QT_TRANSLATE_NOOP("zbk::Csv", "LB"),
    QT_TRANSLATE_NOOP("zbk::Csv", "DF"),
    QT_TRANSLATE_NOOP("zbk::Csv", "MT"),
    QT_TRANSLATE_NOOP("zbk::Csv", "AV"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Répartition des Points"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Ss Total"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Jeu Dur"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Domicile"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Motivation"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Total"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Disponible"),
    QT_TRANSLATE_NOOP("zbk::Csv", "Indisponible (%1)"),
};

// The view is copied into a std::string because translate needs a null-terminated pointer; a word
// with no translation comes back unchanged.
std::string traduit(std::string_view francais) {
  return QCoreApplication::translate("zbk::Csv", std::string(francais).c_str()).toStdString();
}

}  // namespace

// Built on the first call, so the language in force then fixes the labels for the rest of the run.
const LibellesCsv& libellesCsv() {
  static const LibellesCsv l = libellesTraduits(traduit);
  return l;
}

}  // namespace zbk
