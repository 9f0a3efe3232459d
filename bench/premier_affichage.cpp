// Starts a window as the program starts its frame and ends the process at
// its first paint: "nu" for a bare QMainWindow, "menu" for one with a single
// menu (the first text drawn loads the font database), "cadre" for the frame
// (with the file named after it, if any).
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>
#include <memory>

#include "app/zbkprinc.h"

namespace {

class FinAuPremierAffichage : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ::_exit(0);
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  std::unique_ptr<QMainWindow> fenetre;
  if (argc > 1 && std::strcmp(argv[1], "cadre") == 0)
    fenetre = std::make_unique<zbk::Tfenzbk>(QApplication::arguments().mid(2));
  else
    fenetre = std::make_unique<QMainWindow>();
  if (argc > 1 && std::strcmp(argv[1], "menu") == 0)
    fenetre->menuBar()->addMenu(QStringLiteral("&Fichier"));
  FinAuPremierAffichage fin;
  fenetre->installEventFilter(&fin);
  fenetre->show();
  return app.exec();
}
