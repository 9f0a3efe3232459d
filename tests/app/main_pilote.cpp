// The program as its whole-program tests run it: the real one, played by
// the script that ZOVIV_PILOTE names.
#include <QString>
#include <QtGlobal>

#include "Pilote.h"
#include "app/Principal.h"

int main(int argc, char* argv[]) {
  return zbk::executer(argc, argv, [] {
    const QString pilote = qEnvironmentVariable("ZOVIV_PILOTE");
    return pilote.isEmpty() || zbk::lancerPilote(pilote);
  });
}
