// The entry model seen from Qt: the model itself, and signals for whatever
// observes it (the window and its board, the draft, a pitch, the sheet's
// marks). Actions are called on `modele()` directly; the signals follow.
#pragma once

#include <QObject>
#include <QString>

#include "rules/ModeleSaisie.h"

namespace zbk {

class ModeleSaisieQt : public QObject, private ObservateurSaisie {
  Q_OBJECT
 public:
  explicit ModeleSaisieQt(const TEquipeIni& equipe, QObject* parent = nullptr);

  ModeleSaisie& modele() { return modele_; }
  const ModeleSaisie& modele() const { return modele_; }

 signals:
  // An accepted change of the state: what a draft keeps.
  void modifie();
  // Only what the fields show changed: the position, the name typed.
  void vueChangee();
  // A footballer accepted out of his positions, as the status bar says it:
  // "<nom> joue hors de son poste : niveau <n>".
  void avisHorsPoste(const QString& message);

 private:
  void etatModifie() override { emit modifie(); }
  void vueModifiee() override { emit vueChangee(); }
  void horsPoste(const TJoueur& place) override;

  ModeleSaisie modele_;
};

// "<nom> joue hors de son poste : niveau <n>".
QString messageHorsPoste(const TJoueur& place);

}  // namespace zbk
