// The draft of one entry: written after every change the entry accepts,
// offered back when an entry starts for the same team file, removed once the
// entry is over on purpose (as soon as its orders are written, or closed with
// the manager's "Oui").
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <variant>

#include "platform/Brouillons.h"
#include "rules/Brouillon.h"

class QWidget;

namespace zbk {

class TSaisieMatch;

// A draft file read and checked against its team file as it is now; or the
// status-bar line that says why it is ignored.
std::variant<Brouillon, QString> examinerBrouillon(const QString& cheminBrouillon);

// "Une saisie non terminée de <équipe> (<date et heure>) a été trouvée. La reprendre ?"
QString questionReprise(const Brouillon& brouillon);

// Asks the question; "Oui" gives the state back, "Non" deletes the draft.
std::optional<EtatSaisie> demanderReprise(QWidget* parent, const QString& cheminBrouillon,
                                          const Brouillon& brouillon);

class SuiviBrouillon : public QObject {
  Q_OBJECT
 public:
  // Follows `saisie` (and is deleted with it); its draft is named after the
  // entry's team file.
  SuiviBrouillon(TSaisieMatch& saisie, const QString& cheminEquipe);
  ~SuiviBrouillon() override;

  // For an entry that is starting: a draft of its team is offered back.
  void proposerReprise();
  // Drafts are the entries' own: an open entry's draft is not offered again.
  static bool enUsage(const QString& cheminBrouillon);
  // The manager already said "Oui" to that draft (at start-up): the next
  // entry of its team takes it back without asking again.
  static void repriseAcceptee(const QString& cheminBrouillon);

 signals:
  void messageEtat(const QString& texte);

 private:
  void enregistrer();
  void ecrit(const std::optional<std::string>& raison);
  void abandonner();

  QPointer<TSaisieMatch> saisie_;
  QString cheminEquipe_;
  brouillons::Prise prise_;  // no other program touches the draft meanwhile
  QString chemin_;           // the draft's file
  std::optional<IdentiteEquipe> identite_;
  // Only a draft this entry wrote or took back is removed with it: one it
  // could not read may be another version's.
  bool sien_ = false;
  // Another entry of the same team file was open first: the draft is its.
  bool partage_ = false;
  bool echecSignale_ = false;
  // The orders are saved: no draft any more.
  bool fini_ = false;
};

}  // namespace zbk
