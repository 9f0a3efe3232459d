// Loaded into a program by LD_PRELOAD, before its QApplication: ends the
// process as soon as the first paint of its main window is finished and
// flushed to the display, so that a start-up is timed from the program's
// exec to what the user sees, whatever program it is. With ZBK_FIN=feuille
// it waits instead for a team sheet inside that window to be painted, and
// answers "NON" to the team-entry question as soon as it shows.
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QWindow>

namespace {

bool dansFeuille(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (w->inherits("zbk::TVisualisation")) return true;
  return false;
}

// The main window a paint request is for, if it is one.
QWidget* fenetrePrincipale(QObject* o) {
  if (o->isWidgetType()) return o->inherits("QMainWindow") ? static_cast<QWidget*>(o) : nullptr;
  if (!o->isWindowType()) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == o && w->inherits("QMainWindow")) return w;
  return nullptr;
}

// The window's paints happen while an expose (the first) or an update
// request is handled, and are flushed before it returns: the filter handles
// those itself and looks at what was painted meanwhile.
class Fin : public QObject {
 public:
  explicit Fin(bool feuille) : feuille_(feuille) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Paint:
        // Windows have paint events of their own in Qt 6.
        if (o->isWidgetType() && enCours_) {
          const auto* w = static_cast<QWidget*>(o);
          if (w->window() == enCours_ && (!feuille_ || dansFeuille(w))) peint_ = true;
        }
        break;
      case QEvent::Show:
        if (o->objectName() == u"creationequipe")
          if (auto* non = o->findChild<QAbstractButton*>(QStringLiteral("Bnon")))
            QMetaObject::invokeMethod(non, &QAbstractButton::click, Qt::QueuedConnection);
        break;
      case QEvent::Expose:
      case QEvent::UpdateRequest:
        if (!enCours_)
          if (QWidget* fenetre = fenetrePrincipale(o)) {
            enCours_ = fenetre;
            static_cast<QObject*>(o)->event(e);
            enCours_ = nullptr;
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
  bool feuille_;
  QWidget* enCours_ = nullptr;
  bool peint_ = false;
};

void installer() {
  qApp->installEventFilter(new Fin(qgetenv("ZBK_FIN") == "feuille"));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installer)
