// The rules of the game, written once for the entry window and for the check
// of saved orders: plain functions over plain values. Each check returns pass
// (true) or fail and hands its messages, in order, to a sink; the window shows
// each in its own box. Messages are UTF-8; record texts (names, positions) are
// Windows-1252 bytes.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "formats/Records.h"
#include "formats/Repartition.h"

namespace zbk {

// Where a check hands its messages, and how far it goes. The entry stops
// where the game stops (`Portee::Saisie`: the first broken rule of most
// checks); a saved file is checked for every broken rule (`Portee::Toutes`).
class Messages {
 public:
  enum class Portee { Saisie, Toutes };

  template <typename F>
  requires(!std::same_as<std::remove_cvref_t<F>, Messages> &&
           std::invocable<F&, const std::string&>)
      Messages(F dire, Portee portee = Portee::Saisie)  // NOLINT: a plain callable is a sink
      : dire_(std::move(dire)), portee_(portee) {}

  void operator()(const std::string& message) const { dire_(message); }
  bool toutes() const { return portee_ == Portee::Toutes; }

 private:
  std::function<void(const std::string&)> dire_;
  Portee portee_;
};

// The current number while the penalty taker is being named.
inline constexpr int NumeroTireur = 100;

// Slots 1 to 11 of the record being filled.
using Alignement = std::span<const TJoueur, NbTitulaires>;
inline Alignement alignement(const TEquipeMatch& equipe) {
  return Alignement(equipe.Joueur.data(), NbTitulaires);
}

// The checked state of the two radio pairs.
struct ChoixJeu {
  bool domicile = false;
  bool exterieur = false;
  bool hjOui = false;
  bool hjNon = false;
  bool operator==(const ChoixJeu&) const = default;
};

namespace msg {
inline constexpr std::string_view ChargerEquipe = "Veuillez d'abord charger votre équipe Initiale";
inline constexpr std::string_view ChoisirTerrain =
    "Veuillez choisir le terrain... Domicile ou Exterieur";
inline constexpr std::string_view ChoisirStyle =
    "Veuillez choisir le style de jeu de l'équipe : avec ou sans Hors Jeu";
inline constexpr std::string_view HJSansLB = "Vous jouez HJ, il n'y a pas de LB";
inline constexpr std::string_view IndisponibleDebut = "Ce joueur est indisponible pendant ";
inline constexpr std::string_view IndisponibleFin = " Matchs";
inline constexpr std::string_view SeulGB = "Seul un GB peut jouer à cette position";
inline constexpr std::string_view SeulLB = "Seul un LB peut jouer à cette position";
inline constexpr std::string_view SaisirPosition = "Vous devez d'abord saisir une position!";
inline constexpr std::string_view DejaSelectionne =
    "Ce joueur est déjà séléctionné dans vote équipe";
inline constexpr std::string_view ZoneInconnue = "Cette zone n'existe pas.";
inline constexpr std::string_view NombreGB =
    "Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!";
inline constexpr std::string_view TropDeLB = "Vous avez trop de LB!!! Corrigez!";
inline constexpr std::string_view LigneCourteDebut = "Vous n'avez qu'un ";
inline constexpr std::string_view LigneCourteFin = "!!! Corrigez!";
inline constexpr std::string_view Balance =
    "La règle de la balance n'est pas respéctée par la formation....   RECOMMENCEZ!";
inline constexpr std::string_view SelectionnerJoueur =
    "Selectionnez un joueur avant de passer au suivant";
inline constexpr std::string_view NomButeur = "Veuillez entrer le nom du buteur.";
inline constexpr std::string_view TireurInconnu =
    "Votre tireur de Pénalty n'est pas un joueur sélectionné";
inline constexpr std::string_view DixPoints = "Vous n'avez que 10 points à attribuer";
inline constexpr std::string_view JDPairs =
    "Il faut 2 pts de JD pour augmenter GB ou LB de 1 niveau";
inline constexpr std::string_view HJSansPointsLB =
    "Vous jouez HJ, il ne peut pas y avoir de points en LB";
inline constexpr std::string_view GBLBDix =
    "GB et LB ne peuvent être augmentée au-delà de 10 points";
inline constexpr std::string_view SixPoints = "Vous n'avez que 6 Points à attribuer";
inline constexpr std::string_view MotivationDebut = "Vous n'avez que ";
inline constexpr std::string_view MotivationFin = " points à attribuer";
inline constexpr std::string_view JoueurInconnu = "Joueur inconnu dans l'équipe : ";
inline constexpr std::string_view PlusieursJoueurs = "Plusieurs joueurs correspondent : ";
inline constexpr std::string_view PointsNegatifs = "Les points ne peuvent pas être négatifs";
// The faults a saved file can have that the entry never lets through.
inline constexpr std::string_view EmplacementVide = "emplacement vide";
inline constexpr std::string_view AbsentEquipe = "absent de l'équipe";
inline constexpr std::string_view NiveauIncorrect = "niveau incorrect, attendu ";
inline constexpr std::string_view AutreEquipe =
    "Le fichier d'ordres n'est pas celui de cette équipe";
inline constexpr std::string_view PointsGBLB = "Points de domicile ou de motivation en GB ou LB";
}  // namespace msg

// "Ce joueur est indisponible pendant 3 Matchs".
std::string messageIndisponible(std::int64_t journees);
// "Vous n'avez qu'un Défenseur!!! Corrigez!" for the line DF, MT or AV.
std::string messageLigneCourte(Ligne ligne);
// "Vous n'avez que 7 points à attribuer".
std::string messageMotivation(std::int64_t points);

// The sum of five points, in 64 bits: any 32-bit values add up exactly.
std::int64_t somme(const Points& points);
// Home advantage and motivation go to DF, MT and AV only: GB and LB are 0.
Points pointsDesLignes(const Points& saisis);
// With the offside trap nobody plays LB.
bool sansLibero(bool joueHJ, std::string_view position);

// ---- Formation rules ----

// Home or away first, then the offside style.
bool StyleJeu(const ChoixJeu& choix, const Messages& sink);

// The offer check of a footballer for the chosen position. It may rewrite the
// entry's Pos and Niv even when it refuses him. When it accepts, the entry
// holds the level played in Niv and the chosen position in Pos; its Nom is
// the new current name. `styleAccepte` runs each time the play-style check
// passes (the window freezes the choices and reads the motivation points).
bool Joueurs(TJoueur& entree, std::string_view position, const ChoixJeu& choix,
             const std::function<void()>& styleAccepte, const Messages& sink);

// The same check, telling whether a level was granted: `NiveauSeul` when
// rules were broken (every one told with `Portee::Toutes`) but the position
// suits him, so that Niv holds the level he would play.
enum class Offre { Acceptee, NiveauSeul, Refusee };
Offre offrir(TJoueur& entree, std::string_view position, const ChoixJeu& choix,
             const std::function<void()>& styleAccepte, const Messages& sink);

// The step check: no other slot holds the current name, then the levels per
// line (up to the first empty position) into `niveaux`. A duplicate leaves
// `niveaux` as it was; an unknown position leaves the sums made so far.
bool verif(Alignement slots, int numero, std::string_view nom, Totaux& niveaux,
           const Messages& sink);

// Whether the footballer can hold `position` (his Pos, a sweeper counting as
// a defender away from LB, holds it): placed elsewhere he plays one level lower.
bool joueASaPlace(TJoueur entree, std::string_view position);

// Whether a slot among 1 to `dernier`, other than `numero`, holds `nom`.
bool dejaPlace(Alignement slots, std::string_view nom, int numero, int dernier);

// The levels of the footballers placed (every slot with a name and one of
// the five codes), summed per line.
Totaux niveauxPlaces(Alignement slots);

// One GB, at most one LB, at least two of each of DF, MT and AV.
bool VerifNbJoueur(Alignement slots, const Messages& sink);

// No line among DF, MT and AV above three times another.
bool VerifBalance(const Totaux& totaux, const Messages& sink);

// The slot whose Nom is `nom`, or null when none is (fail).
const TJoueur* Verifpeno(Alignement slots, std::string_view nom);

// "Suite" of the penalty step: a name, and one of the eleven. Returns the
// taker's slot, or null after its message.
const TJoueur* VerifTireur(Alignement slots, std::string_view nom, const Messages& sink);

// ---- Bonus points ----

enum class Question { Domicile, JeuDur, Motivation, Fin };
// "Avantage Domicile", "Jeu Dur", "Points de Motivation", "Fin".
std::string_view libelle(Question question);

// "Fin" of each question, over the five points typed (GB, LB, DF, MT, AV).
// `texteLB` is the LB edit as typed: with the offside trap only "0" passes.
bool VerifJeuDur(const Points& saisis, std::string_view texteLB, bool joueHJ, const Totaux& niveaux,
                 const Messages& sink);
bool VerifDomicile(const Points& saisis, const Messages& sink);
bool VerifMotivation(const Points& saisis, std::int32_t ptsMotivation, const Messages& sink);

// Every question of a saved record that holds points for it (no points is
// how a declined question is stored), the sign of all of them first, then
// no home or motivation points on GB or LB. `niveaux` are the line levels.
bool VerifPointsOrdres(const TEquipeMatch& ordres, const Totaux& niveaux,
                       std::int32_t ptsMotivation, const Messages& sink);

// Stores the answer to `question` in the record, replacing its earlier
// answer (Fin stores nothing). Zero points are how a "Non" is stored.
void StockePoints(Question question, const Points& saisis, TEquipeMatch& equipe);

// ---- The record ----

// Clears the record as an entry starts: empty name, slots 1 to 19 empty,
// team figures and bonus points 0. Slot 20, the taker and JoueHJ stay.
void NetEquipeMatch(TEquipeMatch& equipe);

// Writes the record as one orders file, atomically: on failure the earlier
// file of that name is left as it was. Throws ErreurES.
void EcritEquipeMatch(const TEquipeMatch& equipe, const std::string& nom);

}  // namespace zbk
