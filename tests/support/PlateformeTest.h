// A scripted platform for headless tests: answers the dialogs from queues
// and records every message box in order.
#pragma once

#include <QDialog>
#include <QStringList>
#include <deque>
#include <optional>

#include "platform/Plateforme.h"

namespace zbk::test {

struct DemandeFichier {
  QString filtre;
  QString dossierOuSuffixe;
};

class PlateformeTest : public Plateforme {
 public:
  PlateformeTest() { precedente_ = installerPlateforme(this); }
  ~PlateformeTest() override { installerPlateforme(precedente_); }
  PlateformeTest(const PlateformeTest&) = delete;
  PlateformeTest& operator=(const PlateformeTest&) = delete;

  // Answers, taken in order; an empty queue answers "cancel".
  std::deque<QString> ouvertures;
  std::deque<std::optional<QString>> sauvegardes;
  std::deque<int> modaux;
  std::deque<bool> confirmations;  // true answers "Oui"; empty answers "Non"
  bool aideAcceptee = false;

  // What was asked and shown.
  std::vector<DemandeFichier> demandesOuverture;
  std::vector<DemandeFichier> demandesSauvegarde;
  QStringList messages;         // plain boxes
  QStringList erreurs;          // error boxes, as shown (with the full stop)
  QStringList questions;        // "Oui"/"Non" questions, in order
  QStringList fenetresModales;  // objectName of each window shown modally
  std::vector<std::pair<QString, int>> demandesAide;

  QString demanderOuverture(QWidget*, const QString& filtre, const QString& dossier) override {
    demandesOuverture.push_back({filtre, dossier});
    return prendre(ouvertures, QString());
  }
  std::optional<QString> demanderSauvegarde(QWidget*, const QString& filtre,
                                            const QString& suffixe) override {
    demandesSauvegarde.push_back({filtre, suffixe});
    if (sauvegardes.empty()) return std::nullopt;
    const QString nom = sauvegardes.front().value_or(QString());
    const bool confirme = sauvegardes.front().has_value();
    sauvegardes.pop_front();
    return confirme ? std::optional<QString>(nom) : std::nullopt;
  }
  void message(QWidget*, const QString& texte) override { messages << texte; }
  void erreur(QWidget*, const QString& texte) override { erreurs << texte + QLatin1Char('.'); }
  bool confirmer(QWidget*, const QString& question) override {
    questions << question;
    return prendre(confirmations, false);
  }
  int montrerModal(QDialog& fenetre) override {
    fenetresModales << fenetre.objectName();
    return prendre(modaux, int(mrAnnuler));
  }
  bool aide(const QString& fichier, int contexte) override {
    demandesAide.emplace_back(fichier, contexte);
    return aideAcceptee;
  }

 private:
  template <typename T>
  static T prendre(std::deque<T>& file, T parDefaut) {
    if (file.empty()) return parDefaut;
    T v = std::move(file.front());
    file.pop_front();
    return v;
  }
  Plateforme* precedente_ = nullptr;
};

}  // namespace zbk::test
