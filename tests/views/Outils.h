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

#include "support/Feuilles.h"
#include "views/visua.h"

// Failures show texts as text.
inline void PrintTo(const QString& texte, std::ostream* flux) {
  *flux << '"' << texte.toStdString() << '"';
}

namespace zbk::test {

// The text of a window's label or of a sheet's cell by the design's name, or
// a text no window shows when it is missing.
inline QString texte(const QWidget& fenetre, const QString& nom) {
  return texteFeuille(fenetre, nom);
}

// What a cell of a sheet's table holds for a role.
inline QVariant cellule(const vues::TableauDessin* vue, int rangee, int colonne,
                        int role = Qt::DisplayRole) {
  return vue->model()->index(rangee, colonne).data(role);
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
