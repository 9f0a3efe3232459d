// The match-team sheet: one orders file, its line-up, penalty taker, offside
// choice and the points per line of the pitch.
#pragma once

#include <QWidget>

#include "formats/Records.h"

class QLabel;
class QPushButton;

namespace zbk {

class ModeleJournee;
class ModeleRepartition;
namespace vues {
class TableauDessin;
}

class TVisuaJournee : public QWidget {
  Q_OBJECT

 public:
  explicit TVisuaJournee(QWidget* parent = nullptr);

  // Fills the sheet once.
  void Affiche(TEquipeMatch equipe);

  // The orders file shown, handed back by "Modifier" and "Envoyer par e-mail".
  void setChemin(const QString& chemin) { chemin_ = chemin; }
  const QString& chemin() const { return chemin_; }

  // The line-up (columns of ColonneJournee) and "Répartition des Points"
  // (rows of RangRepartition, columns GB to AV).
  vues::TableauDessin* equipe() const { return equipe_; }
  vues::TableauDessin* repartition() const { return repartition_; }
  const ModeleJournee& modeleEquipe() const { return *modeleEquipe_; }
  const ModeleRepartition& modeleRepartition() const { return *modeleRepartition_; }

  // A new document window opens at the design size.
  QSize sizeHint() const override;

 signals:
  void modifierDemande(const QString& chemin);
  void envoiDemande(const QString& chemin);

 private:
  void creerEquipe();
  void creerGrille();
  void Button1Click();

  // Every control stands on it.
  QWidget* panneau_ = nullptr;
  QLabel* NEquipe = nullptr;
  ModeleJournee* modeleEquipe_ = nullptr;
  vues::TableauDessin* equipe_ = nullptr;
  QLabel* NPeno = nullptr;
  QLabel* NZHJ = nullptr;
  ModeleRepartition* modeleRepartition_ = nullptr;
  vues::TableauDessin* repartition_ = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Modifier = nullptr;
  QPushButton* Envoyer = nullptr;
  QString chemin_;
};

}  // namespace zbk
