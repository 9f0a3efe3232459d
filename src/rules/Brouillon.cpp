/*
 * Writes and reads the binary draft image laid out in Brouillon.h. Ecrivain appends little-endian
 * fields; encoderBrouillon writes the size as zero, fills it in once the body is done, then
 * appends the FNV-1a checksum of all before it. decoderBrouillon checks magic, version, size and
 * checksum in that order before Lecteur reads any field, then refuses implausible values or a
 * length mismatch, telling which check failed through DefautBrouillon.
 */
#include "Brouillon.h"

#include <algorithm>
#include <array>

#include "formats/Chargeur.h"
#include "formats/Erreurs.h"

namespace zbk {

namespace {

constexpr std::array<std::uint8_t, 8> Magie{'Z', 'O', 'V', 'I', 'V', 'B', 'R', 'L'};
constexpr std::uint32_t Version = 1;
// 8 magic + 4 version + 4 size + three 8-byte fields + 4 path length = 44; the decoder needs this
// much before reading the size.
constexpr std::size_t TailleEntete = 44;  // up to the path's length, included
// The state with an empty taker name: the record, four one-byte fields, two 4-byte integers and
// the name's length byte.
constexpr std::size_t TailleEtat = TEquipeMatch::Taille + 4 + 8 + 1;
constexpr std::size_t TailleSomme = 8;
constexpr std::size_t LongueurCheminMax = 4096;

class Ecrivain {
 public:
  void octets(std::span<const std::uint8_t> o) { image_.insert(image_.end(), o.begin(), o.end()); }
  void octet(std::uint8_t v) { image_.push_back(v); }
  void entier(std::uint64_t v, int largeur) {
    for (int k = 0; k < largeur; ++k) image_.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  }
  void texte(const std::string& t) {
    octets({reinterpret_cast<const std::uint8_t*>(t.data()), t.size()});
  }
  std::vector<std::uint8_t>& image() { return image_; }

 private:
  std::vector<std::uint8_t> image_;
};

// Reads in order; every read past the end only sets the flag.
class Lecteur {
 public:
  explicit Lecteur(std::span<const std::uint8_t> o) : o_(o) {}
  bool court() const { return court_; }
  std::size_t position() const { return pos_; }

  std::span<const std::uint8_t> octets(std::size_t n) {
    // Compared against what is left rather than pos_ + n so a huge n cannot wrap; a short read
    // jumps to the end, so every later read with n > 0 is short too.
    if (n > o_.size() - pos_) {
      court_ = true;
      pos_ = o_.size();
      return {};
    }
    const auto s = o_.subspan(pos_, n);
    pos_ += n;
    return s;
  }
  std::uint64_t entier(int largeur) {
    const auto s = octets(static_cast<std::size_t>(largeur));
    std::uint64_t v = 0;
    // Little-endian: built from the last byte down; a short read yields an empty span and so 0.
    for (std::size_t k = s.size(); k-- > 0;) v = v << 8 | s[k];
    return v;
  }
  std::string texte(std::size_t n) {
    const auto s = octets(n);
    return {s.begin(), s.end()};
  }

 private:
  std::span<const std::uint8_t> o_;
  std::size_t pos_ = 0;
  bool court_ = false;
};

std::uint8_t bitsChoix(const ChoixJeu& c) {
  // Four flags in the low bits, for example domicile and hjNon give 1 | 8 = 9; etatPlausible
  // refuses anything above 0x0F.
  return static_cast<std::uint8_t>(c.domicile | c.exterieur << 1 | c.hjOui << 2 | c.hjNon << 3);
}

ChoixJeu choixDesBits(std::uint8_t b) {
  return {(b & 1) != 0, (b & 2) != 0, (b & 4) != 0, (b & 8) != 0};
}

void ecrireEtat(Ecrivain& e, const EtatSaisie& etat) {
  e.octets(octets(etat.equipe));
  e.octet(static_cast<std::uint8_t>(etat.etape));
  e.octet(static_cast<std::uint8_t>(etat.question));
  e.octet(etat.pointsOuverts ? 1 : 0);
  e.octet(bitsChoix(etat.choix));
  e.entier(static_cast<std::uint32_t>(etat.numero), 4);
  e.entier(static_cast<std::uint32_t>(etat.ptsMotivation), 4);
  // Cut to ShortString::Taille - 1 bytes before its length goes into the single length byte.
  const std::string tireur = etat.tireurSaisi.substr(0, ShortString::Taille - 1);
  e.octet(static_cast<std::uint8_t>(tireur.size()));
  e.texte(tireur);
}

// The values an entry can be in; anything else was not written by us.
bool etatPlausible(std::uint8_t etape, std::uint8_t question, std::uint8_t ouverts,
                   std::uint8_t choix, std::int64_t numero) {
  if (etape > static_cast<std::uint8_t>(EtapeSaisie::Bonus)) return false;
  if (question > static_cast<std::uint8_t>(Question::Fin)) return false;
  if (ouverts > 1 || choix > 0x0F) return false;
  const bool auxJoueurs = etape == static_cast<std::uint8_t>(EtapeSaisie::Joueurs);
  // At the footballer step the slot must be 1 to NbTitulaires; at the later steps only
  // NumeroTireur.
  return auxJoueurs ? numero >= 1 && numero <= NbTitulaires : numero == NumeroTireur;
}

std::optional<EtatSaisie> lireEtat(Lecteur& l) {
  const auto record = l.octets(TEquipeMatch::Taille);
  const auto etape = static_cast<std::uint8_t>(l.entier(1));
  const auto question = static_cast<std::uint8_t>(l.entier(1));
  const auto ouverts = static_cast<std::uint8_t>(l.entier(1));
  const auto choix = static_cast<std::uint8_t>(l.entier(1));
  const auto numero = static_cast<std::int32_t>(static_cast<std::uint32_t>(l.entier(4)));
  const auto pts = static_cast<std::int32_t>(static_cast<std::uint32_t>(l.entier(4)));
  const auto longueur = static_cast<std::size_t>(l.entier(1));
  std::string tireur = l.texte(longueur);
  // Every field is read before the flag is tested, since short reads only set it; record is
  // therefore full length whenever first<> is reached.
  if (l.court() || !etatPlausible(etape, question, ouverts, choix, numero)) return std::nullopt;
  EtatSaisie etat;
  etat.equipe = lireEquipeMatch(record.first<TEquipeMatch::Taille>());
  etat.etape = static_cast<EtapeSaisie>(etape);
  etat.question = static_cast<Question>(question);
  etat.pointsOuverts = ouverts == 1;
  etat.choix = choixDesBits(choix);
  etat.numero = numero;
  etat.ptsMotivation = pts;
  etat.tireurSaisi = std::move(tireur);
  return etat;
}

std::optional<Brouillon> refuser(DefautBrouillon raison, DefautBrouillon* defaut) {
  if (defaut) *defaut = raison;
  return std::nullopt;
}

}  // namespace

std::uint64_t empreinte(std::span<const std::uint8_t> octets) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const std::uint8_t o : octets) {
    h ^= o;
    h *= 0x100000001b3ULL;
  }
  return h;
}

IdentiteEquipe identiteEquipe(const std::string& chemin) {
  std::array<std::uint8_t, TEquipeIni::Taille> record{};
  // The bytes past the record give the size, without asking the system again.
  const std::uint64_t reste = lireRecordEtReste(chemin, record.data(), record.size());
  return {record.size() + reste, empreinte(record)};
}

std::vector<std::uint8_t> encoderBrouillon(const Brouillon& b) {
  // Cut to LongueurCheminMax so that decoderBrouillon's path limit accepts what is written.
  const std::string chemin = b.cheminEquipe.substr(0, LongueurCheminMax);
  Ecrivain e;
  e.octets(Magie);
  e.entier(Version, 4);
  e.entier(0, 4);  // the size, set below
  e.entier(static_cast<std::uint64_t>(b.horodatage), 8);
  e.entier(b.identite.taille, 8);
  e.entier(b.identite.empreinte, 8);
  e.entier(chemin.size(), 4);
  e.texte(chemin);
  ecrireEtat(e, b.etat);
  std::vector<std::uint8_t>& image = e.image();
  // The size counts the checksum not yet appended and goes to offset 12, low byte first: a 10-byte
  // path and 3-byte taker give 44 + 10 + TailleEtat + 3 + 8.
  const std::uint64_t taille = image.size() + TailleSomme;
  for (int k = 0; k < 4; ++k) image[12 + k] = static_cast<std::uint8_t>(taille >> (8 * k));
  e.entier(empreinte(image), 8);
  return std::move(image);
}

std::optional<Brouillon> decoderBrouillon(std::span<const std::uint8_t> o,
                                          DefautBrouillon* defaut) {
  if (defaut) *defaut = DefautBrouillon::Aucun;
  // A short input that matches the magic as far as it goes, the empty one included, is a cut
  // draft; anything else is not a draft.
  if (o.size() < Magie.size() || !std::equal(Magie.begin(), Magie.end(), o.begin()))
    return refuser(o.size() < Magie.size() && std::equal(o.begin(), o.end(), Magie.begin())
                       ? DefautBrouillon::Tronque
                       : DefautBrouillon::PasUnBrouillon,
                   defaut);
  if (o.size() < TailleEntete) return refuser(DefautBrouillon::Tronque, defaut);
  Lecteur l(o.subspan(Magie.size()));
  if (l.entier(4) != Version) return refuser(DefautBrouillon::Version, defaut);
  const std::uint64_t taille = l.entier(4);
  // A size beyond the bytes present means the image was cut; one that is smaller, or below the
  // smallest possible draft, is refused as a bad size.
  if (taille > o.size()) return refuser(DefautBrouillon::Tronque, defaut);
  if (taille != o.size() || taille < TailleEntete + TailleEtat + TailleSomme)
    return refuser(DefautBrouillon::Taille, defaut);
  const auto corps = o.first(o.size() - TailleSomme);
  Lecteur somme(o.last(TailleSomme));
  // The checksum covers all but the last 8 bytes and is verified before any field after the size
  // is decoded.
  if (somme.entier(8) != empreinte(corps)) return refuser(DefautBrouillon::Somme, defaut);

  Brouillon b;
  b.horodatage = static_cast<std::int64_t>(l.entier(8));
  b.identite.taille = l.entier(8);
  b.identite.empreinte = l.entier(8);
  const std::uint64_t longueur = l.entier(4);
  if (longueur > LongueurCheminMax) return refuser(DefautBrouillon::Contenu, defaut);
  b.cheminEquipe = l.texte(longueur);
  std::optional<EtatSaisie> etat = lireEtat(l);
  // The state must end exactly where the checksum begins.
  if (!etat || l.court() || Magie.size() + l.position() != corps.size())
    return refuser(DefautBrouillon::Contenu, defaut);
  b.etat = std::move(*etat);
  return b;
}

}  // namespace zbk
