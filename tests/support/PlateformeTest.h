// A scripted platform for headless tests: answers the dialogs from queues
// and records every message box in order.
#pragma once

#include <QDialog>
#include <QPdfWriter>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "platform/Plateforme.h"

namespace zbk::test {

struct DemandeFichier {
  QString filtre;
  QString dossierOuSuffixe;
  QString nomPropose;  // save dialog only
};

struct DemandeTexte {
  QString invite;
  QString valeur;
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
  std::deque<int> reponses;  // questions; an empty queue gives the default answer
  std::deque<std::optional<QString>> textes;
  bool aideAcceptee = false;
  // Runs as each question is asked, before it is answered.
  std::function<void(const QString&)> avantQuestion;

  // What was asked and shown.
  std::vector<DemandeFichier> demandesOuverture;
  std::vector<DemandeFichier> demandesSauvegarde;
  QStringList questions;
  std::vector<DemandeTexte> demandesTexte;
  QStringList messages;         // plain boxes
  QStringList erreurs;          // error boxes, as shown (with the full stop)
  QStringList fenetresModales;  // objectName of each window shown modally
  std::vector<std::pair<QString, int>> demandesAide;
  // Printing: each document's title; when `impressions` holds a file name,
  // the next printing goes there as a PDF (the preview's "Print"), otherwise
  // it is cancelled.
  QStringList titresImpression;
  std::deque<QString> impressions;
  // The paper chosen in the print dialog: A4 portrait unless a test says.
  QPageSize papier{QPageSize::A4};
  QPageLayout::Orientation orientation = QPageLayout::Portrait;

  QString demanderOuverture(QWidget*, const QString& filtre, const QString& dossier) override {
    demandesOuverture.push_back({filtre, dossier, QString()});
    return prendre(ouvertures, QString());
  }
  std::optional<QString> demanderSauvegarde(QWidget*, const QString& filtre, const QString& suffixe,
                                            const QString& nomPropose) override {
    demandesSauvegarde.push_back({filtre, suffixe, nomPropose});
    return prendreNom(sauvegardes);
  }
  int question(QWidget*, const QString& texte, int parDefaut) override {
    if (avantQuestion) avantQuestion(texte);
    questions << texte;
    return prendre(reponses, parDefaut);
  }
  std::optional<QString> demanderTexte(QWidget*, const QString& invite,
                                       const QString& valeur) override {
    demandesTexte.push_back({invite, valeur});
    return prendreNom(textes);
  }
  void message(QWidget*, const QString& texte) override { messages << texte; }
  void erreur(QWidget*, const QString& texte) override { erreurs << texte + QLatin1Char('.'); }
  void erreurExacte(QWidget*, const QString& texte) override { erreurs << texte; }
  int montrerModal(QDialog& fenetre) override {
    fenetresModales << fenetre.objectName();
    return prendre(modaux, int(mrAnnuler));
  }
  bool imprimer(QWidget*, const QString& titre, const Dessin& dessiner) override {
    titresImpression << titre;
    const QString pdf = prendre(impressions, QString());
    if (pdf.isEmpty()) return false;
    QPdfWriter pages(pdf);
    pages.setPageLayout(
        QPageLayout(papier, orientation, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    dessiner(pages);
    return true;
  }
  bool aide(const QString& fichier, int contexte) override {
    demandesAide.emplace_back(fichier, contexte);
    return aideAcceptee;
  }

 private:
  // Written out: GCC sees the moved-from optional<QString> as uninitialised.
  static std::optional<QString> prendreNom(std::deque<std::optional<QString>>& file) {
    if (file.empty()) return std::nullopt;
    const bool confirme = file.front().has_value();
    const QString nom = file.front().value_or(QString());
    file.pop_front();
    return confirme ? std::optional<QString>(nom) : std::nullopt;
  }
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
