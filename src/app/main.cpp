#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>
#include <cstdlib>

#include "formats/Chargeur.h"
#include "platform/Garde.h"
#include "platform/Plateforme.h"
#include "platform/Texte.h"

namespace {

// Qt aborts when it cannot reach a display: say so plainly first.
bool affichageDisponible() {
  const auto defini = [](const char* v) { return std::getenv(v) && *std::getenv(v); };
  return defini("QT_QPA_PLATFORM") || defini("DISPLAY") || defini("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!affichageDisponible()) {
    std::fputs("zoviv : aucun affichage graphique disponible (DISPLAY n'est pas défini).\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(zbk::TitreApplication);
  QMainWindow fenetre;
  fenetre.setWindowTitle(QStringLiteral("ZBK Util \"zoviv\""));
  auto* etiquette = new QLabel(&fenetre);
  fenetre.setCentralWidget(etiquette);
  fenetre.resize(640, 480);
  fenetre.show();
  if (argc > 1) {
    zbk::garde(&fenetre, [&] {
      zbk::TEquipeIni ini;
      zbk::TEquipeMatch match;
      std::string genre;
      zbk::ChargeDocument(argv[1], ini, match, genre);
      etiquette->setText(QString::fromLocal8Bit(argv[1]) + QStringLiteral(" : ") +
                         QString::fromStdString(genre));
    });
  }
  return app.exec();
}
