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

#include "platform/Liens.h"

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

// Stands in for the line-up entry window: keeps every footballer handed over.
class RecepteurTest : public QWidget, public RecepteurJoueur {
 public:
  RecepteurTest() { designerSaisieMatch(this); }
  std::vector<TJoueur> recus;
  std::function<void(const TJoueur&)> reaction;
  void Stockage(TJoueur joueur) override {
    recus.push_back(joueur);
    if (reaction) reaction(joueur);
  }
};

}  // namespace zbk::test
