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

std::string traduit(const std::string& francais) {
  return QCoreApplication::translate("zbk::Csv", francais.c_str()).toStdString();
}

template <std::size_t N>
void traduire(std::array<std::string, N>& textes) {
  for (std::string& t : textes) t = traduit(t);
}

}  // namespace

const LibellesCsv& libellesCsv() {
  static const LibellesCsv l = [] {
    LibellesCsv l;
    traduire(l.colonnesEquipe);
    traduire(l.colonnesJournee);
    traduire(l.rangs);
    l.repartition = traduit(l.repartition);
    l.disponible = traduit(l.disponible);
    l.indisponible = traduit(l.indisponible);
    return l;
  }();
  return l;
}

}  // namespace zbk
