// Loaded into a program by LD_PRELOAD, before its QApplication: ends the
// process as soon as the first paint of its main window is finished and
// flushed to the display, so that a start-up is timed from the program's
// exec to what the user sees, whatever program it is. With ZBK_FIN=feuille
// it waits instead for a team sheet inside that window to be painted, and
// answers "NON" to the team-entry question as soon as it shows. With
// ZBK_FIN=marque the program goes on, answers the question the same way, and
// writes one byte to the file ZBK_MARQUE (a FIFO) each time a team sheet it
// had not painted yet has been painted and flushed: the mark a runner waits
// for after a hand-over.
#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QSet>
#include <QWindow>

namespace {

const QWidget* feuilleDe(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (w->inherits("zbk::TVisualisation")) return w;
  return nullptr;
}

bool dansFeuille(const QWidget* w) {
  return feuilleDe(w) != nullptr;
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
  explicit Fin(bool feuille, int marque) : feuille_(feuille || marque >= 0), marque_(marque) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Paint:
        // Windows have paint events of their own in Qt 6.
        if (o->isWidgetType() && enCours_) {
          const auto* w = static_cast<QWidget*>(o);
          if (w->window() == enCours_ && (!feuille_ || dansFeuille(w))) {
            peint_ = true;
            if (const QWidget* f = feuilleDe(w); f && !peintes_.contains(f)) {
              peintes_.insert(f);
              nouvelle_ = true;
            }
          }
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
            if (marque_ >= 0) {
              if (nouvelle_) {
                QGuiApplication::sync();
                const char octet = 'p';
                if (::write(marque_, &octet, 1) != 1) ::_exit(3);
              }
              nouvelle_ = false;
              return true;
            }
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
  int marque_;  // the FIFO's descriptor, or -1
  QWidget* enCours_ = nullptr;
  bool peint_ = false;
  bool nouvelle_ = false;
  QSet<const QWidget*> peintes_;  // sheets are not closed while it runs
};

void installer() {
  const QByteArray fin = qgetenv("ZBK_FIN");
  int marque = -1;
  if (fin == "marque") {
    marque = ::open(qgetenv("ZBK_MARQUE").constData(), O_WRONLY | O_CLOEXEC);
    if (marque < 0) ::_exit(3);
  }
  qApp->installEventFilter(new Fin(fin == "feuille", marque));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installer)
