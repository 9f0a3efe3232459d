/*
 * Registers replacement families with QFont for the Windows font names the designs use. Sans names
 * map to Liberation Sans then DejaVu Sans, monospaced ones to Liberation Mono then DejaVu Sans
 * Mono, and a few get a list of their own.
 */
#include "Polices.h"

#include <QFont>
#include <QStringList>

namespace zbk {

void installerPolicesDeRemplacement() {
  const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  const QStringList mono{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
  const struct {
    const char* famille;
    QStringList remplacants;
  } table[] = {
      {"MS Sans Serif", sans},
      {"Lucida Sans Unicode", {QStringLiteral("DejaVu Sans")}},
      {"Lucida Sans", {QStringLiteral("DejaVu Sans")}},
      {"Comic Sans MS", {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")}},
      {"Desdemona", {QStringLiteral("DejaVu Serif")}},
      {"Courier New", mono},
      {"Lucida Console", mono},
  };
  for (const auto& r : table) QFont::insertSubstitutions(QLatin1String(r.famille), r.remplacants);
}

}  // namespace zbk
