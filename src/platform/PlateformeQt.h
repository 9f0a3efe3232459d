#pragma once

#include "Plateforme.h"

namespace zbk {

class PlateformeQt : public Plateforme {
 public:
  QString demanderOuverture(QWidget* parent, const QString& filtre,
                            const QString& dossierInitial) override;
  std::optional<QString> demanderSauvegarde(QWidget* parent, const QString& filtre,
                                            const QString& suffixe,
                                            const QString& nomPropose) override;
  int question(QWidget* parent, const QString& texte, int parDefaut) override;
  std::optional<QString> demanderTexte(QWidget* parent, const QString& invite,
                                       const QString& valeur) override;
  void message(QWidget* parent, const QString& texte) override;
  void erreur(QWidget* parent, const QString& texte) override;
  void erreurExacte(QWidget* parent, const QString& texte) override;
  int montrerModal(QDialog& fenetre) override;
  bool aide(const QString& fichier, int contexte) override;
  bool imprimer(QWidget* parent, const QString& titre, const Dessin& dessiner) override;
};

// "Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi" in Qt's form, one entry a pair.
QString filtreQt(const QString& filtre);
// Where the help file is looked up: the program's data folders.
QString cheminAide(const QString& fichier);

}  // namespace zbk
