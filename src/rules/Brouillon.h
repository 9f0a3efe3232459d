// The draft of an unfinished entry: its whole state and which team file it
// was made for, as one binary image that is checked field by field on reading.
//
// Binary rather than text: the state holds a whole orders record whose
// short strings carry bytes after their text that must come back exactly;
// the record already has a byte-exact image, and a fixed layout with a magic,
// a version, the exact size and a checksum lets a reader refuse anything that
// is not a complete draft of this version.
//
// Layout (integers little-endian):
//   0   8  magic "ZOVIVBRL"
//   8   4  version (1)
//   12  4  size of the whole image, checksum included
//   16  8  moment of writing, seconds since 1970 (UTC)
//   24  8  size of the team file
//   32  8  FNV-1a 64 of the team record (its first 11468 bytes)
//   40  4  length L of the team file's path, then its L bytes
//   ..  12092 the record being filled
//   ..  1 step, 1 current question, 1 points edits open, 1 choices (4 bits)
//   ..  4 current number, 4 motivation points
//   ..  1 length T of the taker's name as typed, then its T bytes
//   ..  8  FNV-1a 64 of every byte before it
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/EtatSaisie.h"

namespace zbk {

// What a draft knows of the team file: the entry's footballers come from its
// record, so the record's bytes decide whether the draft still applies. The
// modification time does not: a copy or a restored backup changes it and not
// the team.
struct IdentiteEquipe {
  std::uint64_t taille = 0;
  std::uint64_t empreinte = 0;
  bool operator==(const IdentiteEquipe&) const = default;
};

struct Brouillon {
  std::string cheminEquipe;  // as the system names it
  IdentiteEquipe identite;
  std::int64_t horodatage = 0;  // seconds since 1970, UTC
  EtatSaisie etat;
  bool operator==(const Brouillon&) const = default;
};

// Why a draft was refused.
enum class DefautBrouillon { Aucun, Tronque, PasUnBrouillon, Version, Taille, Somme, Contenu };

// FNV-1a, 64 bits: a fingerprint against accidents, not against an attacker.
std::uint64_t empreinte(std::span<const std::uint8_t> octets);

// The identity of a team file: its size and the fingerprint of its record.
// Throws ErreurES when it cannot be read.
IdentiteEquipe identiteEquipe(const std::string& chemin);

std::vector<std::uint8_t> encoderBrouillon(const Brouillon& brouillon);
// Never trusts its input: any inconsistency gives nothing and the reason.
std::optional<Brouillon> decoderBrouillon(std::span<const std::uint8_t> octets,
                                          DefautBrouillon* defaut = nullptr);

}  // namespace zbk
