/*
 * Plays a test script on the running program. lancerPilote reads the script line by line. The
 * dialog answers (modal, question, ouverture, sauvegarde) go into queues of a scripted platform
 * that it installs, and every other line becomes an Action for a Pilote. The Pilote waits for the
 * first paint of any window, then plays one action per turn of the event loop. An action whose
 * widget is not there yet is retried every 20 ms, and after 1000 retries the program exits with
 * code 3. Every dialog and message is written to standard error with a "pilote:" prefix.
 */
#include "Pilote.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <optional>

#include "platform/Brouillons.h"
#include "platform/Plateforme.h"
#include "platform/Reglages.h"
#include "views/TableauDessin.h"

namespace zbk {

namespace {

// The flush puts each line out at once, so the log holds every line written before the process
// ends, even when it is killed.
void dire(const QString& texte) {
  std::fprintf(stderr, "pilote: %s\n", texte.toLocal8Bit().constData());
  std::fflush(stderr);
}

// Answers the dialogs from the script's queues, and tells what it showed.
class PlateformeScriptee : public Plateforme {
 public:
  // Each dialog takes the front of its queue; an empty queue gives the dialog's default.
  std::deque<QString> ouvertures;
  std::deque<QString> sauvegardes;  // empty: cancelled
  // Results for montrerModal; when none is left, the dialog counts as cancelled (mrAnnuler).
  std::deque<int> modaux;
  // Answers to question(); when none is left, the caller's default is the answer.
  std::deque<int> reponses;

  // With no opening queued, the answer is an empty path.
  QString demanderOuverture(QWidget*, const QString&, const QString&) override {
    return prendre(ouvertures, QString());
  }
  // The proposed name is logged before the answer is taken. An empty queued path and an empty
  // queue both mean the dialog was cancelled.
  std::optional<QString> demanderSauvegarde(QWidget*, const QString&, const QString&,
                                            const QString& nomPropose) override {
    dire(QStringLiteral("sauvegarde proposée %1").arg(nomPropose));
    const QString chemin = prendre(sauvegardes, QString());
    if (chemin.isEmpty()) return std::nullopt;
    return chemin;
  }
  int question(QWidget*, const QString& texte, int parDefaut) override {
    dire(QStringLiteral("question %1").arg(texte));
    return prendre(reponses, parDefaut);
  }
  // Text prompts are always cancelled; no script line feeds them.
  std::optional<QString> demanderTexte(QWidget*, const QString&, const QString&) override {
    return std::nullopt;
  }
  void message(QWidget*, const QString& texte) override {
    dire(QStringLiteral("message %1").arg(texte));
  }
  // erreur logs its text with a closing period and erreurExacte logs it as given, so the log tells
  // the two apart.
  void erreur(QWidget*, const QString& texte) override {
    dire(QStringLiteral("erreur %1.").arg(texte));
  }
  void erreurExacte(QWidget*, const QString& texte) override {
    dire(QStringLiteral("erreur %1").arg(texte));
  }
  int montrerModal(QDialog&) override { return prendre(modaux, int(mrAnnuler)); }
  // Help and printing report failure without doing anything.
  bool aide(const QString&, int) override { return false; }
  bool imprimer(QWidget*, const QString&, const Dessin&) override { return false; }

 private:
  // Pops and returns the front of the queue, or returns parDefaut and leaves the queue untouched
  // when it is empty.
  template <typename T>
  static T prendre(std::deque<T>& file, T parDefaut) {
    if (file.empty()) return parDefaut;
    T v = file.front();
    file.pop_front();
    return v;
  }
};

// For "taper NomFichier lyon.zbki": verbe is "taper", objet "NomFichier", texte "lyon.zbki", reste
// "NomFichier lyon.zbki". Verbs that match a caption, a status line or a name use reste, so spaces
// can be part of what they look for.
struct Action {
  QString verbe;
  QString objet;  // the first word after the verb
  QString texte;  // what follows it
  QString reste;  // everything after the verb
};

// The one visible widget of that name, in any window of the program.
QWidget* trouver(const QString& nom) {
  // Gives null both when no visible widget has that name and when two or more do; either way the
  // action is retried.
  QWidget* trouve = nullptr;
  for (QWidget* w : QApplication::allWidgets()) {
    if (w->objectName() != nom || !w->isVisible()) continue;
    if (trouve) return nullptr;  // ambiguous: the script must be precise
    trouve = w;
  }
  return trouve;
}

// Press and release are sent straight to the widget, synchronously, without going through the
// event queue.
void frapper(QWidget* w, int touche, const QString& texte) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &relache);
}

// A footballer's name as his team sheet shows it: a cell or a label.
bool dansFeuille(const QWidget* w) {
  // Walks up the parents by class name, so a cell or label counts if any ancestor is a team sheet.
  for (; w; w = w->parentWidget())
    if (w->inherits("zbk::TVisualisation")) return true;
  return false;
}

// Returns the first visible grid in a sheet that has a cell whose shown text equals the name, with
// point at the centre of that cell. Otherwise it returns a label of that exact text, with point 3
// pixels in and halfway down. The search follows the order of QApplication::allWidgets().
QWidget* celluleDuJoueur(const QString& nom, QPoint& point) {
  for (QWidget* w : QApplication::allWidgets()) {
    if (!w->isVisible() || !dansFeuille(w)) continue;
    if (auto* t = qobject_cast<vues::TableauDessin*>(w)) {
      const QAbstractItemModel& m = *t->model();
      for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
          if (m.index(r, c).data().toString() == nom) {
            point = t->visualRect(m.index(r, c)).center();
            return t;
          }
    } else if (auto* l = qobject_cast<QLabel*>(w); l && l->text() == nom) {
      point = QPoint(3, l->height() / 2);
      return l;
    }
  }
  return nullptr;
}

// Sends the four events of a real double click: press, release, double-click, release. The button
// mask is left for the press and the double-click and empty for both releases.
void doubleCliquer(QWidget* w, QPoint p) {
  const QPointF local(p);
  const QPointF global(w->mapToGlobal(p));
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                               QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons boutons =
        t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(t, local, global, Qt::LeftButton, boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

// Any other name gives Key_unknown, which frapper still sends, with no text.
int toucheNommee(const QString& nom) {
  if (nom == QLatin1String("Entree")) return Qt::Key_Return;
  if (nom == QLatin1String("Tab")) return Qt::Key_Tab;
  if (nom == QLatin1String("Echap")) return Qt::Key_Escape;
  return Qt::Key_unknown;
}

// Parented to the application, so it lives as long as the application does. Its filter on qApp
// sees every event of every object.
class Pilote : public QObject {
 public:
  explicit Pilote(std::deque<Action> actions) : QObject(qApp), actions_(std::move(actions)) {
    qApp->installEventFilter(this);
  }

  // Each call plays at most one action and schedules the next call, so the script advances one
  // action per turn of the event loop.
  void suivante() {
    if (actions_.empty()) return;
    // The frame starts up from its first paint: nothing is played before.
    if (!peint_) {
      // Polled every 20 ms until some window has been painted.
      QTimer::singleShot(20, this, [this] { suivante(); });
      return;
    }
    if (!jouer(actions_.front())) {
      // 1000 retries at 20 ms each give up after about 20 seconds on one action. The message names
      // the action's objet.
      if (++attentes_ > 1000) {
        dire(QStringLiteral("introuvable : %1").arg(actions_.front().objet));
        QCoreApplication::exit(3);
        return;
      }
      QTimer::singleShot(20, this, [this] { suivante(); });
      return;
    }
    // The retry count starts again for each action. The next action is played on the next turn of
    // the loop.
    attentes_ = 0;
    actions_.pop_front();
    QTimer::singleShot(0, this, [this] { suivante(); });
  }

 protected:
  // Only watches for the first paint of a top-level window; returning false lets every event go on
  // as usual.
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() == QEvent::Paint && objet->isWidgetType() &&
        static_cast<QWidget*>(objet)->isWindow())
      peint_ = true;
    return false;
  }

 private:
  // False when the widget is not there yet: the action is tried again.
  bool jouer(const Action& a) {
    // Opening the file for writing creates it empty; its existence is the signal a test waits for.
    // Drafts and settings are waited for first, so they are on disk when the file appears.
    if (a.verbe == QLatin1String("marque")) {
      // A mark says the state so far is settled, the drafts and settings on disk too.
      brouillons::attendre();
      attendreReglages();
      QFile f(a.objet);
      if (!f.open(QIODevice::WriteOnly))
        dire(QStringLiteral("marque impossible : %1").arg(a.objet));
      return true;
    }
    if (a.verbe == QLatin1String("signe")) {
      // Only says the actions before are played: nothing is waited for, a
      // test may kill the program the moment it sees it.
      QFile f(a.objet);
      if (!f.open(QIODevice::WriteOnly)) dire(QStringLiteral("signe impossible : %1").arg(a.objet));
      return true;
    }
    // Counts as played at once, whether or not each window accepts closing; a window that asks
    // first is answered from the queues.
    if (a.verbe == QLatin1String("quitter")) {
      const auto fenetres = QApplication::topLevelWidgets();
      for (QWidget* w : fenetres)
        if (w->isVisible()) w->close();
      return true;
    }
    // Compares the whole of reste with each visible widget's title, and keeps retrying until one
    // matches.
    if (a.verbe == QLatin1String("fenetre")) {
      // Waits for a window of that caption, e.g. one a later start asked for.
      const auto fenetres = QApplication::allWidgets();
      return std::any_of(fenetres.begin(), fenetres.end(), [&](const QWidget* w) {
        return w->isVisible() && w->windowTitle() == a.reste;
      });
    }
    // Only main windows are checked, through the message their status bar shows at this moment.
    if (a.verbe == QLatin1String("etat")) {
      // Waits for that line in a status bar.
      const auto fenetres = QApplication::topLevelWidgets();
      return std::any_of(fenetres.begin(), fenetres.end(), [&](QWidget* w) {
        auto* principale = qobject_cast<QMainWindow*>(w);
        return principale && principale->statusBar()->currentMessage() == a.reste;
      });
    }
    // The whole of reste is the name, so a name with spaces works. A name not shown yet is
    // retried.
    if (a.verbe == QLatin1String("joueur")) {
      QPoint point;
      QWidget* cellule = celluleDuJoueur(a.reste, point);
      if (!cellule) return false;
      doubleCliquer(cellule, point);
      return true;
    }
    // Every remaining verb needs exactly one visible widget named objet. A verb found here but not
    // known below does nothing and counts as played.
    QWidget* w = trouver(a.objet);
    if (!w) return false;
    if (a.verbe == QLatin1String("clic")) {
      // On a widget that is not a button, a click does nothing.
      if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
    } else if (a.verbe == QLatin1String("taper")) {
      // On a combo box the typing goes to its line edit, which is cleared first. Each character is
      // then sent as a key event carrying only its text.
      if (auto* boite = qobject_cast<QComboBox*>(w)) w = boite->lineEdit();
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
      for (const QChar c : a.texte) frapper(w, Qt::Key_unknown, QString(c));
    } else if (a.verbe == QLatin1String("touche")) {
      frapper(w, toucheNommee(a.texte), QString());
    }
    return true;
  }

  std::deque<Action> actions_;
  int attentes_ = 0;
  bool peint_ = false;
};

}  // namespace

// Returns true as soon as the script is read and the first step is scheduled; the actions play
// later, once the event loop runs.
bool lancerPilote(const QString& script) {
  QFile f(script);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    dire(QStringLiteral("script illisible : %1").arg(script));
    return false;
  }
  // The platform is never deleted, so it outlives every window that asks it something.
  auto* plateforme = new PlateformeScriptee;  // lives as long as the program
  installerPlateforme(plateforme);
  std::deque<Action> actions;
  // Answers are queued at once, in the order the dialogs will ask; actions
  // are played in order once the event loop runs.
  for (const QString& ligne : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    // Only a '#' in the first column marks a comment line.
    if (ligne.trimmed().isEmpty() || ligne.startsWith(QLatin1Char('#'))) continue;
    const QString verbe = ligne.section(QLatin1Char(' '), 0, 0);
    const QString reste = ligne.section(QLatin1Char(' '), 1);
    // For modal, the rest of the line is read with toInt(), so a non-number gives 0. For question,
    // any answer other than "oui" is mrNon.
    if (verbe == QLatin1String("modal"))
      plateforme->modaux.push_back(reste.toInt());
    else if (verbe == QLatin1String("question"))
      plateforme->reponses.push_back(reste == QLatin1String("oui") ? mrOui : mrNon);
    else if (verbe == QLatin1String("ouverture"))
      plateforme->ouvertures.push_back(reste);
    else if (verbe == QLatin1String("sauvegarde"))
      plateforme->sauvegardes.push_back(reste);
    else
      actions.push_back({verbe, reste.section(QLatin1Char(' '), 0, 0),
                         reste.section(QLatin1Char(' '), 1), reste});
  }
  auto* pilote = new Pilote(std::move(actions));
  // The first action is tried on the first turn of the event loop; suivante then waits for a paint
  // before playing anything.
  QTimer::singleShot(0, pilote, [pilote] { pilote->suivante(); });
  return true;
}

}  // namespace zbk
