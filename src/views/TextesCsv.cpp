#include "TextesCsv.h"

#include <QCoreApplication>

namespace zbk {

namespace {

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
