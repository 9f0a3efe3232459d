// The rules of the game applied while a line-up is entered: plain functions
// over plain values. Each check returns pass (true) or fail and hands its
// messages, in order, to a sink; the window shows each in its own box.
// Messages are UTF-8; record texts (names, positions) are Windows-1252 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "formats/Records.h"
#include "formats/Repartition.h"

namespace zbk {

using Messages = std::function<void(const std::string&)>;

inline constexpr int NbTitulaires = 11;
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
inline constexpr std::string_view PointsNegatifs = "Les points ne peuvent pas être négatifs";
}  // namespace msg

// "Ce joueur est indisponible pendant 3 Matchs".
std::string messageIndisponible(std::int64_t journees);
// "Vous n'avez qu'un Défenseur!!! Corrigez!" for the line DF, MT or AV.
std::string messageLigneCourte(Ligne ligne);
// "Vous n'avez que 7 points à attribuer".
std::string messageMotivation(std::int64_t points);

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

// The step check: no other slot holds the current name, then the levels per
// line (up to the first empty position) into `niveaux`. A duplicate leaves
// `niveaux` as it was; an unknown position leaves the sums made so far.
bool verif(Alignement slots, int numero, std::string_view nom, Totaux& niveaux,
           const Messages& sink);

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
