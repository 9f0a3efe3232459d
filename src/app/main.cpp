#include <QApplication>
#include <cstdio>

#include "Affichage.h"
#include "Pilote.h"
#include "Programme.h"
#include "zbkprinc.h"

int main(int argc, char* argv[]) {
  if (const std::string raison = zbk::raisonSansAffichage(); !raison.empty()) {
    std::fprintf(stderr, "%s\n", raison.c_str());
    return 1;
  }
  QApplication app(argc, argv);
  zbk::preparerProgramme(app);
  // Tests of the whole program drive it through a script; nobody else does.
  const QString pilote = qEnvironmentVariable("ZOVIV_PILOTE");
  if (!pilote.isEmpty() && !zbk::lancerPilote(pilote)) return 2;
  zbk::Tfenzbk fenzbk(QApplication::arguments().mid(1));
  fenzbk.show();
  return app.exec();
}
