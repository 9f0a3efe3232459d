// Record text (Windows-1252 bytes) to and from QString.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace zbk {

QString depuis1252(std::string_view octets);
// Characters that Windows-1252 cannot hold become '?'.
std::string vers1252(const QString& texte);

// The program's integer conversion on an edit's text (see Entier.h).
std::int32_t texteVersEntier(const QString& texte);
QString entierVersTexte(std::int64_t valeur);

}  // namespace zbk
