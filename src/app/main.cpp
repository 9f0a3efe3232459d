#include <QApplication>
#include <cstdio>

#include "Affichage.h"
#include "platform/Langue.h"
#include "platform/Plateforme.h"
#include "platform/Polices.h"
#include "zbkprinc.h"

int main(int argc, char* argv[]) {
  if (const std::string raison = zbk::raisonSansAffichage(); !raison.empty()) {
    std::fprintf(stderr, "%s\n", raison.c_str());
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zoviv"));
  QApplication::setApplicationDisplayName(zbk::TitreApplication);
  QApplication::setDesktopFileName(QStringLiteral("zoviv"));
  zbk::installerPolicesDeRemplacement();
  zbk::installerFrancais(app);
  zbk::Tfenzbk fenzbk(QApplication::arguments().mid(1));
  fenzbk.show();
  return app.exec();
}
