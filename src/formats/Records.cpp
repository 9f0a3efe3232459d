/*
 * Converts the game's fixed-size records to and from their byte images. Lecteur and Ecrivain each
 * walk a span with a cursor, taking or putting fields in declared order as little-endian 32-bit
 * integers, single bytes and raw blocks. Their joueur and equipe methods nest, so a match record
 * is the team record followed by its own fields. The fields add up exactly to each Taille (for
 * example 256 + 256 + 4 + 4 + 1 + 3 + 9 × 4 = 560 for a footballer), and the fixed-extent spans
 * and arrays are what keep every cursor step inside the image.
 */
#include "Records.h"

#include <algorithm>

namespace zbk {

namespace {

// Reads the fields in order from a byte image.
class Lecteur {
 public:
  explicit Lecteur(std::span<const std::uint8_t> octets) : octets_(octets) {}

  std::int32_t entier() {
    const std::uint8_t* o = octets_.data() + pos_;
    pos_ += 4;
    // Byte 0 is the least significant: bytes 01 02 00 00 give 513, and FF FF FF FF cast to int32
    // gives -1.
    const std::uint32_t v = std::uint32_t(o[0]) | std::uint32_t(o[1]) << 8 |
                            std::uint32_t(o[2]) << 16 | std::uint32_t(o[3]) << 24;
    return static_cast<std::int32_t>(v);
  }
  std::uint8_t octet() { return octets_[pos_++]; }
  template <std::size_t N>
  void bloc(std::array<std::uint8_t, N>& dest) {
    // Raw copy, used for padding as well, so those bytes survive a read and write unchanged.
    std::copy_n(octets_.begin() + static_cast<std::ptrdiff_t>(pos_), N, dest.begin());
    pos_ += N;
  }
  // In place: a season's files are read by the ten thousand, and a
  // footballer's two texts are most of his bytes.
  void chaine(ShortString& s) { bloc(s.octets); }
  void joueur(TJoueur& j);
  void equipe(TEquipeIni& e);

 private:
  std::span<const std::uint8_t> octets_;
  std::size_t pos_ = 0;
};

void Lecteur::joueur(TJoueur& j) {
  chaine(j.Nom);
  chaine(j.Pos);
  j.Niv = entier();
  j.Age = entier();
  j.Dispo = octet();
  // One byte of Dispo plus three of padding move the next integer from offset 521 to 524, a
  // multiple of four.
  bloc(j.Bourrage);
  // These nine counts follow in this order in the file; the list must stay identical to the one in
  // Ecrivain::joueur.
  for (std::int32_t* champ : {&j.PD, &j.JourneesIndispo, &j.Buts, &j.Matchs, &j.MatchsSt,
                              &j.MatchsLB, &j.MatchsDF, &j.MatchsMT, &j.MatchsAV})
    *champ = entier();
}

void Lecteur::equipe(TEquipeIni& e) {
  chaine(e.NomEquipe);
  for (auto& j : e.Joueur) joueur(j);
  e.EnCaisse = entier();
  e.PV = entier();
  e.PM = entier();
}

// Writes the fields in order into a byte image.
class Ecrivain {
 public:
  explicit Ecrivain(std::span<std::uint8_t> octets) : octets_(octets) {}

  void entier(std::int32_t valeur) {
    const auto v = static_cast<std::uint32_t>(valeur);
    // Low byte first, the mirror of Lecteur::entier.
    for (int k = 0; k < 4; ++k) octets_[pos_++] = static_cast<std::uint8_t>(v >> (8 * k));
  }
  void octet(std::uint8_t v) { octets_[pos_++] = v; }
  template <std::size_t N>
  void bloc(const std::array<std::uint8_t, N>& src) {
    std::copy(src.begin(), src.end(), octets_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += N;
  }
  void joueur(const TJoueur& j);
  void equipe(const TEquipeIni& e);

 private:
  std::span<std::uint8_t> octets_;
  std::size_t pos_ = 0;
};

void Ecrivain::joueur(const TJoueur& j) {
  bloc(j.Nom.octets);
  bloc(j.Pos.octets);
  entier(j.Niv);
  entier(j.Age);
  octet(j.Dispo);
  bloc(j.Bourrage);
  for (std::int32_t champ : {j.PD, j.JourneesIndispo, j.Buts, j.Matchs, j.MatchsSt, j.MatchsLB,
                             j.MatchsDF, j.MatchsMT, j.MatchsAV})
    entier(champ);
}

void Ecrivain::equipe(const TEquipeIni& e) {
  bloc(e.NomEquipe.octets);
  for (const auto& j : e.Joueur) joueur(j);
  entier(e.EnCaisse);
  entier(e.PV);
  entier(e.PM);
}

}  // namespace

std::string ShortString::texte() const {
  // Skips the length byte; a length of at most 255 keeps the text inside the 256 bytes.
  return std::string(reinterpret_cast<const char*>(octets.data()) + 1, longueur());
}

void ShortString::fixer(std::string_view texte) {
  // A 300-character text stores length 255 and its first 255 bytes; bytes past `n` keep their old
  // values.
  const std::size_t n = std::min<std::size_t>(texte.size(), Taille - 1);
  octets[0] = static_cast<std::uint8_t>(n);
  std::copy_n(reinterpret_cast<const std::uint8_t*>(texte.data()), n, octets.begin() + 1);
}

TJoueur lireJoueur(std::span<const std::uint8_t, TJoueur::Taille> octets) {
  TJoueur j;
  Lecteur(octets).joueur(j);
  return j;
}

TEquipeIni lireEquipeIni(std::span<const std::uint8_t, TEquipeIni::Taille> octets) {
  TEquipeIni e;
  lireEquipeIni(octets, e);
  return e;
}

TEquipeMatch lireEquipeMatch(std::span<const std::uint8_t, TEquipeMatch::Taille> octets) {
  TEquipeMatch e;
  lireEquipeMatch(octets, e);
  return e;
}

void lireEquipeIni(std::span<const std::uint8_t, TEquipeIni::Taille> octets, TEquipeIni& dest) {
  Lecteur(octets).equipe(dest);
}

void lireEquipeMatch(std::span<const std::uint8_t, TEquipeMatch::Taille> octets,
                     TEquipeMatch& dest) {
  // One Lecteur for the whole image, so its cursor goes on from offset 11468, the end of the team
  // part, into TireurPeno.
  Lecteur l(octets);
  l.equipe(dest);
  l.joueur(dest.TireurPeno);
  dest.JoueHJ = l.octet();
  l.bloc(dest.Bourrage);
  // AvDom, AvMot and AvJD, five integers each in Ligne order.
  for (Points* p : {&dest.AvDom, &dest.AvMot, &dest.AvJD})
    for (auto& v : *p) v = l.entier();
}

OctetsJoueur octets(const TJoueur& joueur) {
  // Zeroed first, though the fields written below cover every byte of the record.
  OctetsJoueur o{};
  Ecrivain(o).joueur(joueur);
  return o;
}

OctetsEquipeIni octets(const TEquipeIni& equipe) {
  OctetsEquipeIni o{};
  Ecrivain(o).equipe(equipe);
  return o;
}

OctetsEquipeMatch octets(const TEquipeMatch& equipe) {
  OctetsEquipeMatch o{};
  Ecrivain w(o);
  w.equipe(equipe);
  w.joueur(equipe.TireurPeno);
  w.octet(equipe.JoueHJ);
  w.bloc(equipe.Bourrage);
  for (const Points* p : {&equipe.AvDom, &equipe.AvMot, &equipe.AvJD})
    for (auto v : *p) w.entier(v);
  return o;
}

void viderJoueur(TJoueur& joueur) {
  joueur.Nom.vider();
  joueur.Pos.vider();
  // Dispo 1 is the value given for an available footballer; the padding is left as it was.
  joueur.Dispo = 1;
  for (std::int32_t* champ :
       {&joueur.Niv, &joueur.Age, &joueur.PD, &joueur.JourneesIndispo, &joueur.Buts, &joueur.Matchs,
        &joueur.MatchsSt, &joueur.MatchsLB, &joueur.MatchsDF, &joueur.MatchsMT, &joueur.MatchsAV})
    *champ = 0;
}

int ligneDuCode(std::string_view code) {
  // Exact, case-sensitive comparison with the five codes: "gb" or an empty position gives -1.
  for (int l = 0; l < NbLignes; ++l)
    if (CodesLigne[static_cast<std::size_t>(l)] == code) return l;
  return -1;
}

}  // namespace zbk
