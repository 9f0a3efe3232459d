// What the view tests share: reading a window's labels, hosting windows as
// the frame does, and a line-up entry that records what it is handed.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

#include "views/visua.h"

// Failures show texts as text.
inline void PrintTo(const QString& texte, std::ostream* flux) {
  *flux << '"' << texte.toStdString() << '"';
}

namespace zbk::test {

// The text of a window's label, or a text no label shows when it is missing.
inline QString texte(const QWidget& fenetre, const QString& nom) {
  const auto* l = fenetre.findChild<QLabel*>(nom);
  return l ? l->text() : QStringLiteral("<pas de %1>").arg(nom);
}

template <typename T = QLabel>
T* controle(const QWidget& fenetre, const QString& nom) {
  return fenetre.findChild<T*>(nom);
}

// The frame's document area, shown.
struct Cadre {
  QMdiArea zone;
  Cadre() {
    zone.resize(1200, 800);
    zone.show();
  }
  // Lets the windows closed so far be destroyed.
  static void detruireFermees() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// Stands in for the line-up entry window: keeps every footballer handed over
// by the sheets it listens to.
class RecepteurTest : public QObject {
 public:
  std::vector<TJoueur> recus;
  std::function<void(const TJoueur&)> reaction;
  void ecouter(TVisualisation* feuille) {
    QObject::connect(feuille, &TVisualisation::joueurChoisi, this, [this](const TJoueur& j) {
      recus.push_back(j);
      if (reaction) reaction(j);
    });
  }
};

}  // namespace zbk::test
