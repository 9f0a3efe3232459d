#include "ModeleSaisie.h"

#include <algorithm>
#include <span>

#include "NomsJoueurs.h"

namespace zbk {

namespace {

std::span<const TJoueur> effectif(const TEquipeIni& equipe) {
  return {equipe.Joueur.data(), static_cast<std::size_t>(NbEffectif)};
}

void dire(const Messages& sink, std::string_view texte) {
  sink(std::string(texte));
}

}  // namespace

ModeleSaisie::ModeleSaisie(const TEquipeIni& equipe) : equipe_(equipe) {
  etat_.ptsMotivation = equipe.PM;
  NomEquipe(equipe.NomEquipe.texte());
}

// ---- What the entry is ----

std::string ModeleSaisie::nomAffiche() const {
  if (etat_.etape != EtapeSaisie::Joueurs) return etat_.tireurSaisi;
  if (nomTape_) return *nomTape_;
  if (enAttente_) return enAttente_->Nom.texte();
  return etat_.equipe.emplacement(etat_.numero).Nom.texte();
}

std::optional<std::int32_t> ModeleSaisie::niveauAffiche() const {
  if (etat_.etape != EtapeSaisie::Joueurs) return std::nullopt;
  if (enAttente_) return enAttente_->Niv;
  const TJoueur& place = etat_.equipe.emplacement(etat_.numero);
  if (place.Nom.vide()) return std::nullopt;
  return place.Niv;
}

// The footballers placed (every slot filled, in order) summed per line.
Totaux ModeleSaisie::niveaux() const {
  return niveauxPlaces(alignement(etat_.equipe));
}

Totaux ModeleSaisie::totaux() const {
  return totauxLignes(niveaux(), etat_.equipe);
}

Points ModeleSaisie::pointsProposes() const {
  if (report_) return report_->points(etat_.question).value_or(Points{});
  if (!pointsRepris_) return {};
  switch (etat_.question) {
    case Question::JeuDur: return etat_.equipe.AvJD;
    case Question::Domicile: return etat_.equipe.AvDom;
    case Question::Motivation: return etat_.equipe.AvMot;
    case Question::Fin: break;
  }
  return {};
}

bool ModeleSaisie::nonReporte() const {
  if (!report_ || etat_.etape != EtapeSaisie::Bonus || etat_.pointsOuverts) return false;
  const std::optional<Points>& p = report_->points(etat_.question);
  return p && *p == Points{};
}

std::vector<const TJoueur*> ModeleSaisie::candidats() const {
  std::vector<const TJoueur*> noms;
  const std::span<const TJoueur> source = etat_.etape == EtapeSaisie::Tireur
                                              ? std::span<const TJoueur>(alignement(etat_.equipe))
                                              : effectif(equipe_);
  for (const TJoueur& j : source)
    if (!j.Nom.vide()) noms.push_back(&j);
  return noms;
}

// ---- Starting ----

void ModeleSaisie::NomEquipe(const std::string& nom) {
  NetEquipeMatch(etat_.equipe);
  etat_.equipe.NomEquipe.fixer(nom);
}

void ModeleSaisie::restaurer(const EtatSaisie& etat) {
  etat_ = etat;
  nomTape_.reset();
  enAttente_.reset();
  if (etat_.etape == EtapeSaisie::Joueurs) allerAuNumero(etat_.numero);
  vue();
}

void ModeleSaisie::reprendreOrdres(const EtatSaisie& etat) {
  pointsRepris_ = true;
  restaurer(etat);
}

void ModeleSaisie::reprendreSemaine(const EtatSaisie& etat, const ReportSemaine& report) {
  report_ = report;
  restaurer(etat);
}

// ---- Footballers ----

bool ModeleSaisie::choisirTerrain(bool domicile, const Messages& sink) {
  ChoixJeu voulu = etat_.choix;
  voulu.domicile = domicile;
  voulu.exterieur = !domicile;
  return choisir(voulu, sink);
}

bool ModeleSaisie::choisirHorsJeu(bool oui, const Messages& sink) {
  ChoixJeu voulu = etat_.choix;
  voulu.hjOui = oui;
  voulu.hjNon = !oui;
  return choisir(voulu, sink);
}

// Changing the offside style must leave every footballer placed acceptable;
// otherwise the first refusal is told and the choice stays.
bool ModeleSaisie::choisir(const ChoixJeu& voulu, const Messages& sink) {
  if (etat_.etape != EtapeSaisie::Joueurs || voulu == etat_.choix) return false;
  if (voulu.hjOui != etat_.choix.hjOui) {
    for (const TJoueur& place : alignement(etat_.equipe)) {
      if (place.Nom.vide()) continue;
      std::string refus;
      TJoueur essai = place;
      const auto premier = [&refus](const std::string& m) {
        if (refus.empty()) refus = m;
      };
      if (!Joueurs(
              essai, place.Pos.texte(), voulu, [] {}, premier)) {
        sink(refus);
        return false;
      }
    }
  }
  etat_.choix = voulu;
  if (voulu.hjOui || voulu.hjNon) etat_.equipe.JoueHJ = voulu.hjOui ? 1 : 0;
  modifie();
  return true;
}

void ModeleSaisie::fixerPosition(const std::string& position) {
  if (position == position_) return;
  position_ = position;
  vue();
}

void ModeleSaisie::taperNom(const std::string& nom) {
  switch (etat_.etape) {
    case EtapeSaisie::Joueurs: nomTape_ = nom; break;
    case EtapeSaisie::Tireur: etat_.tireurSaisi = nom; break;
    case EtapeSaisie::Bonus: return;
  }
  vue();
}

bool ModeleSaisie::Stockage(const TJoueur& joueur, const Messages& sink) {
  switch (etat_.etape) {
    case EtapeSaisie::Joueurs: return offrir(joueur, sink);
    // The taker is whoever is named; "Suite" checks him.
    case EtapeSaisie::Tireur:
      etat_.tireurSaisi = joueur.Nom.texte();
      vue();
      return true;
    // The taker is confirmed: the team sheet has nothing more to give.
    case EtapeSaisie::Bonus: break;
  }
  return false;
}

// The offer check for the current slot. Accepted, he takes the slot, unless
// another slot holds him: then he is only shown, and the step check refuses
// him with its own message, as the game does.
bool ModeleSaisie::offrir(const TJoueur& joueur, const Messages& sink) {
  // A slot without a name is an empty slot: nobody can be offered so.
  if (joueur.Nom.vide()) return false;
  TJoueur offert = joueur;
  if (!Joueurs(
          offert, position_, etat_.choix, [] {}, sink))
    return false;
  nomTape_.reset();
  if (dejaPlace(alignement(etat_.equipe), offert.Nom.vue(), etat_.numero, NbTitulaires)) {
    enAttente_ = offert;
    vue();
    return true;
  }
  enAttente_.reset();
  etat_.equipe.emplacement(etat_.numero) = offert;
  modifie();
  if (observateur_ && !joueASaPlace(joueur, position_)) observateur_->horsPoste(offert);
  return true;
}

// A name typed and not yet offered is offered now, as a double-click would.
bool ModeleSaisie::offrirTape(const Messages& sink) {
  if (!nomTape_ || nomTape_->empty()) return true;
  const std::string tape = *nomTape_;
  const std::string montre =
      enAttente_ ? enAttente_->Nom.texte() : etat_.equipe.emplacement(etat_.numero).Nom.texte();
  if (tape == montre) {
    nomTape_.reset();
    return true;
  }
  const std::vector<const TJoueur*> nommes = joueursNommes(effectif(equipe_), tape);
  if (nommes.size() != 1) {
    sink(messageNomme(nommes, tape));
    return false;
  }
  return offrir(*nommes.front(), sink);
}

// What "Suivant" and "Penalty" check first: the name typed offered, a
// footballer in the slot, and the step check.
bool ModeleSaisie::etapeValide(const Messages& sink) {
  if (!offrirTape(sink)) return false;
  Totaux sommes{};
  // Shown, never placed: another slot holds him, and the step check says so.
  if (enAttente_) {
    verif(alignement(etat_.equipe), etat_.numero, enAttente_->Nom.vue(), sommes, sink);
    return false;
  }
  const TJoueur& place = etat_.equipe.emplacement(etat_.numero);
  if (place.Nom.vide()) {
    dire(sink, msg::SelectionnerJoueur);
    return false;
  }
  return verif(alignement(etat_.equipe), etat_.numero, place.Nom.vue(), sommes, sink);
}

bool ModeleSaisie::valider(const Messages& sink) {
  switch (etat_.etape) {
    case EtapeSaisie::Joueurs:
      if (etat_.numero == NbTitulaires) return penalty(sink);
      if (!suivant(sink)) return false;
      allerAuProchainVide(sink);
      return true;
    case EtapeSaisie::Tireur: {
      if (!etat_.tireurSaisi.empty()) {
        const std::vector<const TJoueur*> nommes =
            joueursNommes(alignement(etat_.equipe), etat_.tireurSaisi);
        if (nommes.size() > 1) {
          sink(messageNomme(nommes, etat_.tireurSaisi));
          return false;
        }
        if (nommes.size() == 1) etat_.tireurSaisi = nommes.front()->Nom.texte();
      }
      return suite(sink);
    }
    // The panel's own buttons answer the questions.
    case EtapeSaisie::Bonus: break;
  }
  return false;
}

bool ModeleSaisie::suivant(const Messages& sink) {
  if (etat_.etape != EtapeSaisie::Joueurs || etat_.numero >= NbTitulaires) return false;
  if (!etapeValide(sink)) return false;
  allerAuNumero(etat_.numero + 1);
  modifie();
  return true;
}

bool ModeleSaisie::precedent() {
  if (etat_.etape == EtapeSaisie::Tireur) {
    // Back to footballer 11; the choices open again.
    etat_.etape = EtapeSaisie::Joueurs;
    allerAuNumero(NbTitulaires);
  } else if (etat_.etape == EtapeSaisie::Joueurs && etat_.numero > 1) {
    allerAuNumero(etat_.numero - 1);
  } else {
    return false;
  }
  modifie();
  return true;
}

bool ModeleSaisie::penalty(const Messages& sink) {
  if (etat_.etape != EtapeSaisie::Joueurs || etat_.numero != NbTitulaires) return false;
  // An empty footballer 11 is refused too: a line-up of ten must not reach
  // the file. Orders taken back may hold eleven footballers and no home or
  // away yet.
  if (!etapeValide(sink) || !StyleJeu(etat_.choix, sink) || !VerifBalance(totaux(), sink) ||
      !VerifNbJoueur(alignement(etat_.equipe), sink))
    return false;
  etat_.etape = EtapeSaisie::Tireur;
  etat_.numero = NumeroTireur;
  etat_.tireurSaisi = etat_.equipe.TireurPeno.Nom.texte();
  nomTape_.reset();
  enAttente_.reset();
  modifie();
  return true;
}

bool ModeleSaisie::allerA(int numero, const Messages& sink) {
  if (numero > NbTitulaires) {
    if (etat_.etape != EtapeSaisie::Joueurs) return false;
    return allerA(NbTitulaires, sink) && penalty(sink);
  }
  if (numero < 1) return false;
  const EtatSaisie avant = etat_;
  if (etat_.etape == EtapeSaisie::Bonus) retirerTireurEtPoints();
  if (etat_.etape == EtapeSaisie::Tireur) {
    etat_.etape = EtapeSaisie::Joueurs;
    allerAuNumero(NbTitulaires);
  }
  int n = etat_.numero;
  // The slot shown is checked with what it shows (a name typed, a footballer
  // offered); the slots after it with what they hold.
  const int cible = n < numero && !etapeValide(sink) ? n : numero;
  for (++n; n < cible; ++n) {
    const TJoueur& j = etat_.equipe.emplacement(n);
    Totaux sommes{};
    if (j.Nom.vide()) {
      dire(sink, msg::SelectionnerJoueur);
      break;
    }
    if (!verif(alignement(etat_.equipe), n, j.Nom.vue(), sommes, sink)) break;
  }
  const int arrivee = std::min(n, cible);
  if (arrivee != etat_.numero) allerAuNumero(arrivee);
  if (etat_ != avant) modifie();
  return etat_.numero == numero;
}

// The slot shown changes: what was typed or offered for the other one goes;
// a filled slot shows its position in the box, an empty one keeps the box,
// or proposes last week's position of that slot.
void ModeleSaisie::allerAuNumero(int numero) {
  etat_.numero = numero;
  nomTape_.reset();
  enAttente_.reset();
  const TJoueur& place = etat_.equipe.emplacement(numero);
  if (!place.Nom.vide())
    position_ = place.Pos.texte();
  else if (report_ && !report_->positions[std::size_t(numero - 1)].empty())
    position_ = report_->positions[std::size_t(numero - 1)];
}

// Started from last week, the slots kept need no step: from a slot kept,
// on to the next empty one, or to footballer 11 when none is.
void ModeleSaisie::allerAuProchainVide(const Messages& sink) {
  if (!report_ || etat_.equipe.emplacement(etat_.numero).Nom.vide()) return;
  int cible = etat_.numero;
  while (cible < NbTitulaires && !etat_.equipe.emplacement(cible).Nom.vide()) ++cible;
  if (cible > etat_.numero) allerA(cible, sink);
}

// Started from last week, a question last week gave points to opens on
// them at once: "Fin" keeps them.
void ModeleSaisie::ouvrirReporte() {
  if (!report_ || etat_.etape != EtapeSaisie::Bonus || etat_.pointsOuverts) return;
  const std::optional<Points>& p = report_->points(etat_.question);
  if (p && *p != Points{}) etat_.pointsOuverts = true;
}

// ---- Taker and bonus points ----

bool ModeleSaisie::suite(const Messages& sink) {
  if (etat_.etape != EtapeSaisie::Tireur) return false;
  const TJoueur* tireur = VerifTireur(alignement(etat_.equipe), etat_.tireurSaisi, sink);
  if (!tireur) return false;
  etat_.equipe.TireurPeno = *tireur;
  etat_.etape = EtapeSaisie::Bonus;
  // Home: the home advantage is given at once; away, hard play is asked,
  // and no home advantage may stay from orders taken back.
  const bool domicile = etat_.choix.domicile;
  if (!domicile) etat_.equipe.AvDom.fill(0);
  etat_.question = domicile ? Question::Domicile : Question::JeuDur;
  etat_.pointsOuverts = domicile;
  ouvrirReporte();
  modifie();
  return true;
}

bool ModeleSaisie::oui() {
  if (etat_.etape != EtapeSaisie::Bonus || etat_.pointsOuverts) return false;
  etat_.pointsOuverts = true;
  modifie();
  return true;
}

bool ModeleSaisie::non(const Messages& sink, const Enregistreur& enregistrer) {
  if (etat_.etape != EtapeSaisie::Bonus || etat_.pointsOuverts) return false;
  const Question posee = etat_.question;
  // Declining a question asked again takes back the points given before.
  StockePoints(posee, Points{}, etat_.equipe);
  if (posee == Question::Motivation) etat_.question = Question::Fin;
  modifie();
  if (repondre(posee, sink, enregistrer)) return true;
  if (etat_.question != posee && report_) {
    ouvrirReporte();
    modifie();
  }
  return true;
}

bool ModeleSaisie::points(const Points& saisis, const std::string& texteLB, const Messages& sink,
                          const Enregistreur& enregistrer) {
  if (etat_.etape != EtapeSaisie::Bonus || !etat_.pointsOuverts) return false;
  bool passe = true;
  const Question posee = etat_.question;
  switch (posee) {
    case Question::JeuDur:
      passe = VerifJeuDur(saisis, texteLB, etat_.choix.hjOui, niveaux(), sink);
      break;
    case Question::Domicile: passe = VerifDomicile(saisis, sink); break;
    case Question::Motivation: passe = VerifMotivation(saisis, etat_.ptsMotivation, sink); break;
    case Question::Fin: break;
  }
  if (!passe) return false;
  StockePoints(posee, saisis, etat_.equipe);
  if (posee == Question::Motivation) etat_.question = Question::Fin;
  modifie();
  if (repondre(posee, sink, enregistrer)) return true;
  etat_.pointsOuverts = false;
  ouvrirReporte();
  modifie();
  return true;
}

bool ModeleSaisie::retourAuTireur() {
  if (etat_.etape != EtapeSaisie::Bonus) return false;
  retirerTireurEtPoints();
  modifie();
  return true;
}

// Back from any question to the penalty step: the questions are asked again
// from the first.
void ModeleSaisie::retirerTireurEtPoints() {
  for (Points* p : {&etat_.equipe.AvJD, &etat_.equipe.AvDom, &etat_.equipe.AvMot}) p->fill(0);
  etat_.etape = EtapeSaisie::Tireur;
  etat_.tireurSaisi = etat_.equipe.TireurPeno.Nom.texte();
  etat_.question = Question::JeuDur;
  etat_.pointsOuverts = false;
}

// The next question, or the save. When the entry stays open on the save
// (cancelled, or the file could not be written) the question just answered
// is asked again. True when no further question is asked.
bool ModeleSaisie::repondre(Question posee, const Messages& sink, const Enregistreur& enregistrer) {
  bool reste = false;
  try {
    reste = Aff(sink, enregistrer);
  } catch (...) {
    etat_.question = posee;
    throw;
  }
  if (reste) etat_.question = posee;
  return reste;
}

// True when no further question is asked: the orders were saved, or the
// save was cancelled.
bool ModeleSaisie::Aff(const Messages& sink, const Enregistreur& enregistrer) {
  if (etat_.question == Question::Fin && FinSaisie(sink, enregistrer) != Fin::Refusee) return true;
  if (etat_.question == Question::Domicile)
    etat_.question = Question::JeuDur;
  else if (etat_.ptsMotivation > 0)
    etat_.question = Question::Motivation;
  else
    return FinSaisie(sink, enregistrer) != Fin::Refusee;
  return false;
}

ModeleSaisie::Fin ModeleSaisie::FinSaisie(const Messages& sink, const Enregistreur& enregistrer) {
  if (!VerifBalance(totaux(), sink)) return Fin::Refusee;
  if (!enregistrer(etat_.equipe)) return Fin::Annulee;
  terminee_ = true;
  return Fin::Enregistree;
}

void ModeleSaisie::modifie() {
  if (observateur_) observateur_->etatModifie();
}

void ModeleSaisie::vue() {
  if (observateur_) observateur_->vueModifiee();
}

}  // namespace zbk
