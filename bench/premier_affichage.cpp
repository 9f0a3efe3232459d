// Starts a window as the program starts its frame and ends the process as
// soon as the window's first paint is finished and flushed to the display:
//   nu LxH        a bare QMainWindow of that size with one menu and one label;
//   plancher F    the frame's widget tree, read from F, built from plain Qt
//                 widgets (no pictures, none of the program's code);
//   cadre [nom…]  the frame as the program starts it; with a team file named,
//                 ends when its team sheet is painted (the question answered
//                 "NON" as soon as it shows);
//   arbre F       writes the frame's widget tree to F for "plancher" (not timed).
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <cstring>
#include <memory>

#include "Arbre.h"
#include "app/Programme.h"
#include "app/zbkprinc.h"

namespace {

bool dansFeuille(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (w->inherits("zbk::TVisualisation")) return true;
  return false;
}

// Watches every event of the program; the window's paints happen while an
// expose or update request is handled, and are flushed before it returns.
class Fin : public QObject {
 public:
  Fin(QWidget* fenetre, bool feuille) : fenetre_(fenetre), feuille_(feuille) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Paint:
        // Windows have paint events of their own in Qt 6.
        if (o->isWidgetType()) {
          const auto* w = static_cast<QWidget*>(o);
          if (w->window() == fenetre_ && (!feuille_ || dansFeuille(w))) peint_ = true;
        }
        break;
      case QEvent::Show:
        if (o->objectName() == u"creationequipe")
          if (auto* non = o->findChild<QAbstractButton*>(QStringLiteral("Bnon")))
            QMetaObject::invokeMethod(non, &QAbstractButton::click, Qt::QueuedConnection);
        break;
      case QEvent::Expose:
      case QEvent::UpdateRequest:
        // The first paint comes with the window's expose, later ones with
        // the update requests the top-level widget gets.
        if (!dedans_ && (o == fenetre_ || o == fenetre_->windowHandle())) {
          dedans_ = true;
          static_cast<QObject*>(o)->event(e);
          dedans_ = false;
          if (peint_) {
            QGuiApplication::sync();  // the display has taken the flush
            ::_exit(0);
          }
          return true;
        }
        break;
      default: break;
    }
    return false;
  }

 private:
  QWidget* fenetre_;
  bool feuille_;
  bool peint_ = false;
  bool dedans_ = false;
};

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
  if (argc < 2) return 2;
  QApplication app(argc, argv);
  const char* mode = argv[1];
  std::unique_ptr<QMainWindow> fenetre;
  if (std::strcmp(mode, "nu") == 0 && argc == 3) {
    fenetre = nu(argv[2]);
  } else {
    zbk::preparerProgramme(app);
    if (std::strcmp(mode, "arbre") == 0 && argc == 3) return arbre(argv[2]);
    if (std::strcmp(mode, "plancher") == 0 && argc == 3) fenetre = plancher(argv[2]);
    if (std::strcmp(mode, "cadre") == 0)
      fenetre = std::make_unique<zbk::Tfenzbk>(QApplication::arguments().mid(2));
  }
  if (!fenetre) return 2;
  Fin fin(fenetre.get(), std::strcmp(mode, "cadre") == 0 && argc > 2);
  app.installEventFilter(&fin);
  fenetre->show();
  QTimer::singleShot(20000, [] { ::_exit(3); });
  return app.exec();
}
