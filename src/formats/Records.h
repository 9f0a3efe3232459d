// The two fixed-size records of the game's files, kept byte-exact.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zbk {

// A length byte and 255 bytes of room. All 256 bytes are kept: the bytes
// after the text travel unchanged from a team file into an orders file.
struct ShortString {
  static constexpr std::size_t Taille = 256;
  std::array<std::uint8_t, Taille> octets{};

  std::size_t longueur() const { return octets[0]; }
  bool vide() const { return octets[0] == 0; }
  // The first `longueur()` characters, as Windows-1252 bytes.
  std::string texte() const;
  // The same characters without a copy, valid as long as the record.
  std::string_view vue() const {
    return {reinterpret_cast<const char*>(octets.data()) + 1, longueur()};
  }
  // Writes the length and the characters (cut at 255); the rest stays.
  void fixer(std::string_view texte);
  // Empty text; the bytes after the length stay.
  void vider() { octets[0] = 0; }
  bool operator==(const ShortString&) const = default;
};

struct TJoueur {
  static constexpr std::size_t Taille = 560;
  ShortString Nom;
  ShortString Pos;
  std::int32_t Niv = 0;
  std::int32_t Age = 0;
  std::uint8_t Dispo = 0;
  std::array<std::uint8_t, 3> Bourrage{};
  std::int32_t PD = 0;
  std::int32_t JourneesIndispo = 0;
  std::int32_t Buts = 0;
  std::int32_t Matchs = 0;
  std::int32_t MatchsSt = 0;
  std::int32_t MatchsLB = 0;
  std::int32_t MatchsDF = 0;
  std::int32_t MatchsMT = 0;
  std::int32_t MatchsAV = 0;
  bool operator==(const TJoueur&) const = default;
};

inline constexpr int NbEmplacements = 20;  // slots 1..20; slot 20 is never shown
inline constexpr int NbEffectif = 19;      // slots 1..19 are the squad
inline constexpr int NbTitulaires = 11;    // slots 1..11 of orders are the line-up

// The block shared by both records: name, 20 slots, three team figures.
struct TEquipeIni {
  static constexpr std::size_t Taille = 11468;
  ShortString NomEquipe;
  std::array<TJoueur, NbEmplacements> Joueur{};  // Joueur[0] is slot 1
  std::int32_t EnCaisse = 0;
  std::int32_t PV = 0;
  std::int32_t PM = 0;

  TJoueur& emplacement(int i) { return Joueur.at(static_cast<std::size_t>(i - 1)); }
  const TJoueur& emplacement(int i) const { return Joueur.at(static_cast<std::size_t>(i - 1)); }
  bool operator==(const TEquipeIni&) const = default;
};

// Five values in the order of the lines of the pitch.
enum Ligne { GB = 0, LB, DF, MT, AV, NbLignes };
using Points = std::array<std::int32_t, NbLignes>;

struct TEquipeMatch : TEquipeIni {
  static constexpr std::size_t Taille = 12092;
  TJoueur TireurPeno;
  std::uint8_t JoueHJ = 0;
  std::array<std::uint8_t, 3> Bourrage{};
  Points AvDom{};
  Points AvMot{};
  Points AvJD{};
  bool operator==(const TEquipeMatch&) const = default;
};

using OctetsJoueur = std::array<std::uint8_t, TJoueur::Taille>;
using OctetsEquipeIni = std::array<std::uint8_t, TEquipeIni::Taille>;
using OctetsEquipeMatch = std::array<std::uint8_t, TEquipeMatch::Taille>;

// Field by field, little-endian, at the record's offsets.
TJoueur lireJoueur(std::span<const std::uint8_t, TJoueur::Taille> octets);
TEquipeIni lireEquipeIni(std::span<const std::uint8_t, TEquipeIni::Taille> octets);
TEquipeMatch lireEquipeMatch(std::span<const std::uint8_t, TEquipeMatch::Taille> octets);
// The same into a record already there, every field written: readers of a
// season's files by the ten thousand neither clear nor copy one each time.
void lireEquipeIni(std::span<const std::uint8_t, TEquipeIni::Taille> octets, TEquipeIni& dest);
void lireEquipeMatch(std::span<const std::uint8_t, TEquipeMatch::Taille> octets,
                     TEquipeMatch& dest);

OctetsJoueur octets(const TJoueur& joueur);
OctetsEquipeIni octets(const TEquipeIni& equipe);
OctetsEquipeMatch octets(const TEquipeMatch& equipe);

// A slot before any footballer is entered: empty name and position,
// available, every number 0 (the bytes after the texts stay).
void viderJoueur(TJoueur& joueur);

// The position codes as they are written, in the order of the lines.
inline constexpr std::array<std::string_view, NbLignes> CodesLigne{"GB", "LB", "DF", "MT", "AV"};
// The line whose code is exactly `code`, or -1.
int ligneDuCode(std::string_view code);

}  // namespace zbk
