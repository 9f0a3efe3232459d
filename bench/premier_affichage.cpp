// Windows to compare the frame's start-up with, started the way the program
// starts its frame; run with fin_affichage preloaded, which ends the process
// at the window's first paint:
//   nu LxH        a bare QMainWindow of that size with one menu and one label;
//   plancher F    the frame's widget tree, read from F, built from plain Qt
//                 widgets (no pictures, none of the program's code), after the
//                 same set-up of the application as the program's;
//   arbre F       writes the frame's widget tree to F and ends (not timed).
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Arbre.h"
#include "app/Programme.h"
#include "app/zbkprinc.h"

namespace {

std::unique_ptr<QMainWindow> nu(const char* taille) {
  int l = 0, h = 0;
  if (std::sscanf(taille, "%dx%d", &l, &h) != 2) return nullptr;
  auto fenetre = std::make_unique<QMainWindow>();
  fenetre->resize(l, h);
  fenetre->menuBar()->addMenu(QStringLiteral("&Fichier"));
  fenetre->setCentralWidget(new QLabel(QStringLiteral("ZBK Util \"zoviv\"")));
  return fenetre;
}

std::unique_ptr<QMainWindow> plancher(const char* fichier) {
  QFile f(QString::fromLocal8Bit(fichier));
  if (!f.open(QIODevice::ReadOnly)) return nullptr;
  return zbk::banc::construire(QJsonDocument::fromJson(f.readAll()).object());
}

int arbre(const char* fichier) {
  zbk::Tfenzbk cadre;
  QFile f(QString::fromLocal8Bit(fichier));
  if (!f.open(QIODevice::WriteOnly)) return 1;
  f.write(QJsonDocument(zbk::banc::decrire(cadre)).toJson());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) return 2;
  QApplication app(argc, argv);
  const char* mode = argv[1];
  std::unique_ptr<QMainWindow> fenetre;
  if (std::strcmp(mode, "nu") == 0) {
    fenetre = nu(argv[2]);
  } else {
    zbk::preparerProgramme(app);
    if (std::strcmp(mode, "arbre") == 0) return arbre(argv[2]);
    if (std::strcmp(mode, "plancher") == 0) fenetre = plancher(argv[2]);
  }
  if (!fenetre) return 2;
  fenetre->show();
  QTimer::singleShot(20000, [] { std::exit(3); });
  return app.exec();
}
