// The line-up entry as one object: everything the entry is, and one method
// per action of the manager. The window draws itself from it and forwards
// the manager's actions; it never decides from what its controls show.
//
// Each action returns true when it was accepted. A refused action tells its
// messages, in the game's order, to the sink it is given and changes nothing
// of the entry. What a slot holds has always been accepted: a footballer
// refused by the offer check or by the step check never enters a slot, so
// the line totals (sums of the slots plus the bonus points) never count him.
//
// Observers hear of every accepted change of the state (`etatModifie`), of
// what only the fields show (`vueModifiee`: a typed text, a position), and
// of a footballer placed out of his positions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "formats/Records.h"
#include "formats/Repartition.h"
#include "rules/EtatSaisie.h"
#include "rules/Semaine.h"
#include "rules/regles.h"

namespace zbk {

class ObservateurSaisie {
 public:
  virtual ~ObservateurSaisie() = default;
  // The state changed (a choice, a footballer, a step, the taker, points):
  // what a draft keeps.
  virtual void etatModifie() {}
  // Only what the fields show changed: the position box, the name typed.
  virtual void vueModifiee() {}
  // `place` was accepted in the current slot out of his positions: he plays
  // one level lower (his Niv is the level played).
  virtual void horsPoste(const TJoueur& place) { (void)place; }
};

// Writes the orders the entry ends with: true once written, false when the
// manager cancelled. May throw (a failed write); the entry then stays at
// the question answered.
using Enregistreur = std::function<bool(const TEquipeMatch& ordres)>;

class ModeleSaisie {
 public:
  // An entry for that team: its name starts the record, its motivation points
  // are the most the motivation question gives, its footballers are the
  // names the manager may type.
  explicit ModeleSaisie(const TEquipeIni& equipe);

  // One observer (the window's adapter); null for none. Not owned.
  void observer(ObservateurSaisie* observateur) { observateur_ = observateur; }

  // ---- What the entry is ----

  // Everything a draft keeps; `restaurer` takes it back exactly.
  const EtatSaisie& etat() const { return etat_; }
  const TEquipeMatch& ordres() const { return etat_.equipe; }
  const TEquipeIni& equipe() const { return equipe_; }
  // The text of the position box (Windows-1252): what an offer is checked for.
  const std::string& position() const { return position_; }
  // What the name field shows: the name typed and not yet offered, else the
  // footballer offered and waiting for the step check, else the slot's
  // footballer; the taker's name while he is named.
  std::string nomAffiche() const;
  // The level label: the level of the footballer offered or placed in the
  // current slot; nothing when the slot is empty or outside the footballers.
  std::optional<std::int32_t> niveauAffiche() const;
  // A footballer the offer check accepted for the current slot whom another
  // slot already holds: shown, never placed; the step check refuses him.
  const TJoueur* offreEnAttente() const { return enAttente_ ? &*enAttente_ : nullptr; }
  // The levels of the footballers placed, per line; and with the bonus points.
  Totaux niveaux() const;
  Totaux totaux() const;
  // At least one footballer placed: closing would lose work.
  bool aDesJoueurs() const { return zbk::aDesJoueurs(etat_); }
  // The orders were written: the entry is over.
  bool terminee() const { return terminee_; }
  // The points the edits of the current question open with: those the record
  // holds for it when the entry was taken from saved orders, else 0.
  Points pointsProposes() const;
  // The names the name field completes among: the team's while slots are
  // filled, the eleven placed while the taker is named.
  std::vector<const TJoueur*> candidats() const;
  // The entry started from last week's orders.
  bool reporte() const { return report_.has_value(); }
  // The question asked is one last week declined: "Non" is what Enter
  // should give.
  bool nonReporte() const;

  // ---- Starting ----

  // Starts again from a cleared record for the team of that name.
  void NomEquipe(const std::string& nom);
  // Takes a state back exactly (a draft), standing where it stood.
  void restaurer(const EtatSaisie& etat);
  // The state saved orders describe; the points edits then open on the
  // points the record holds.
  void reprendreOrdres(const EtatSaisie& etat);
  // Starts from last week's orders: the state they give for this week, and
  // what they carry further. Each question last week gave points to opens
  // on them; a slot emptied proposes last week's position; Enter in the name
  // field goes on to the next slot still empty.
  void reprendreSemaine(const EtatSaisie& etat, const ReportSemaine& report);

  // ---- Footballers ----

  // Home or away, and the offside style, as the radio buttons are checked.
  // They change until "Penalty"; the offside trap only while every
  // footballer placed still passes the offer check (else its first refusal).
  bool choisirTerrain(bool domicile, const Messages& sink);
  bool choisirHorsJeu(bool oui, const Messages& sink);
  // The position box's text; and the name field's, as typed.
  void fixerPosition(const std::string& position);
  void taperNom(const std::string& nom);
  // A footballer handed over by the team sheet (`Stockage`): offered for the
  // current slot; while the taker is named, he becomes the name typed; once
  // the taker is confirmed, nothing.
  bool Stockage(const TJoueur& joueur, const Messages& sink);
  // Enter in the name field: the step button shown pressed ("Suivant",
  // "Penalty", which offer the name typed first; "Suite", the taker named by
  // the beginning of one of his names when only he bears it).
  bool valider(const Messages& sink);
  // "Suivant", "Précédent", "Penalty". A step button pressed with a name
  // typed and not yet offered offers it first, with the same checks.
  bool suivant(const Messages& sink);
  bool precedent();
  bool penalty(const Messages& sink);
  // A row of the board: back freely, forward over the slots that pass the
  // check of "Suivant", stopping at the first that does not; the row after
  // the eleventh (the taker's) is "Penalty".
  bool allerA(int numero, const Messages& sink);

  // ---- Taker and bonus points ----

  // "Suite": the name typed must be one of the eleven.
  bool suite(const Messages& sink);
  // "Oui" opens the points edits; "Non" declines the question.
  bool oui();
  bool non(const Messages& sink, const Enregistreur& enregistrer);
  // "Fin" with the five points typed (GB to AV) and the LB edit's text.
  bool points(const Points& saisis, const std::string& texteLB, const Messages& sink,
              const Enregistreur& enregistrer);
  // "Précédent" of the questions: back to the taker, the points taken out.
  bool retourAuTireur();
  // The balance checked once more, then the orders written (`FinSaisie`).
  enum class Fin { Refusee, Annulee, Enregistree };
  Fin FinSaisie(const Messages& sink, const Enregistreur& enregistrer);

 private:
  bool offrir(const TJoueur& joueur, const Messages& sink);
  bool offrirTape(const Messages& sink);
  bool etapeValide(const Messages& sink);
  bool choisir(const ChoixJeu& voulu, const Messages& sink);
  void allerAuNumero(int numero);
  void allerAuProchainVide(const Messages& sink);
  void ouvrirReporte();
  void retirerTireurEtPoints();
  bool repondre(Question posee, const Messages& sink, const Enregistreur& enregistrer);
  bool Aff(const Messages& sink, const Enregistreur& enregistrer);
  void modifie();
  void vue();

  TEquipeIni equipe_;
  EtatSaisie etat_;
  std::string position_;
  // Typed in the name field since the last offer or move; unset otherwise.
  std::optional<std::string> nomTape_;
  std::optional<TJoueur> enAttente_;
  bool pointsRepris_ = false;
  std::optional<ReportSemaine> report_;
  bool terminee_ = false;
  ObservateurSaisie* observateur_ = nullptr;
};

}  // namespace zbk
