// The draft image: what is written comes back exactly, and anything that is
// not a whole draft of this version is refused with its reason.
#include <gtest/gtest.h>

#include <functional>

#include "formats/Erreurs.h"
#include "rules/Brouillon.h"
#include "support/Fichiers.h"

using namespace zbk;

namespace {

// A state deep into an entry, with bytes after the texts that must survive.
Brouillon brouillonPlein() {
  Brouillon b;
  b.cheminEquipe = "/home/moi/Équipes/zoviv.zbki";
  b.identite = {11468, 0x0123456789ABCDEFULL};
  b.horodatage = 1'765'557'000;
  EtatSaisie& e = b.etat;
  e.equipe.NomEquipe.fixer("Olympique de Zoviv");
  for (int i = 1; i <= 3; ++i) {
    TJoueur& j = e.equipe.emplacement(i);
    // Each footballer's name bytes get a different pattern (i * 31 + k) before the shorter name is
    // written over their start. A shift of bytes between slots would therefore show in the round
    // trip.
    for (std::size_t k = 1; k < ShortString::Taille; ++k)
      j.Nom.octets[k] = static_cast<std::uint8_t>(i * 31 + k);
    j.Nom.fixer("Joueur " + std::to_string(i));
    j.Pos.fixer("DF");
    j.Niv = -7 + i;
    j.Bourrage = {0xA5, 3, 0x5A};
  }
  e.equipe.emplacement(20).Niv = 99;  // slot 20 travels too
  // The taker is a copy of slot 2, so it carries the same trailing bytes.
  e.equipe.TireurPeno = e.equipe.emplacement(2);
  e.equipe.JoueHJ = 1;
  e.equipe.AvJD = {2, 0, 4, 2, 2};
  e.equipe.AvDom = {0, 0, 2, 2, 2};
  e.etape = EtapeSaisie::Bonus;
  e.numero = NumeroTireur;
  e.choix = {true, false, true, false};
  e.tireurSaisi = "Joueur \xE9t\xE9";  // Windows-1252 bytes
  e.question = Question::Motivation;
  e.pointsOuverts = true;
  e.ptsMotivation = 12;
  return b;
}

using Octets = std::vector<std::uint8_t>;

// Rewrites the checksum, so that only the field changed is wrong.
void resigner(Octets& o) {
  // The checksum covers every byte but the last eight and is stored in those eight, low byte
  // first.
  const std::uint64_t s = empreinte(std::span(o).first(o.size() - 8));
  for (int k = 0; k < 8; ++k) o[o.size() - 8 + k] = static_cast<std::uint8_t>(s >> (8 * k));
}

void poserEntier(Octets& o, std::size_t pos, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) o[pos + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// Where the state's fields stand behind the header and the path.
std::size_t debutEtat(const Brouillon& b) {
  // The header is 44 bytes, followed by the path's bytes. From there come the team record, 13
  // bytes (step at 0, question at 1, number at 4, taker's length at 12), the taker's bytes and the
  // 8-byte checksum.
  return 44 + b.cheminEquipe.size();
}

}  // namespace

TEST(Brouillon, WhatIsWrittenComesBackExactly) {
  // A full draft and a default-built one are both checked.
  for (const Brouillon& b : {brouillonPlein(), Brouillon{}}) {
    const Octets image = encoderBrouillon(b);
    // It starts as Somme, so reading Aucun afterwards proves the decoder set it.
    DefautBrouillon defaut = DefautBrouillon::Somme;
    const std::optional<Brouillon> lu = decoderBrouillon(image, &defaut);
    ASSERT_TRUE(lu.has_value());
    EXPECT_EQ(defaut, DefautBrouillon::Aucun);
    EXPECT_EQ(*lu, b);
    // Compared byte for byte as well, which covers the bytes past each text.
    EXPECT_EQ(octets(lu->etat.equipe), octets(b.etat.equipe));
    // Encoding again gives the identical image, so encoding depends only on the draft.
    EXPECT_EQ(encoderBrouillon(*lu), image);
  }
}

TEST(Brouillon, ImageStartsWithItsMagicVersionAndSize) {
  const Octets image = encoderBrouillon(brouillonPlein());
  EXPECT_EQ(std::string(image.begin(), image.begin() + 8), "ZOVIVBRL");
  EXPECT_EQ(image[8], 1);
  // The 32-bit size at offset 12 is read low byte first and must equal the whole image, checksum
  // included.
  const std::uint32_t taille = image[12] | image[13] << 8 | image[14] << 16 | image[15] << 24;
  EXPECT_EQ(taille, image.size());
  const Brouillon b = brouillonPlein();
  EXPECT_EQ(image.size(),
            44 + b.cheminEquipe.size() + TEquipeMatch::Taille + 13 + b.etat.tireurSaisi.size() + 8);
}

struct CasDefaut {
  const char* titre;
  std::function<void(Octets&, const Brouillon&)> abimer;
  DefautBrouillon attendu;
};

class BrouillonAbime : public ::testing::TestWithParam<CasDefaut> {};

TEST_P(BrouillonAbime, IsRefusedWithItsReason) {
  const Brouillon b = brouillonPlein();
  Octets image = encoderBrouillon(b);
  GetParam().abimer(image, b);
  // It starts as Aucun, so the expected reason can only come from the decoder.
  DefautBrouillon defaut = DefautBrouillon::Aucun;
  EXPECT_FALSE(decoderBrouillon(image, &defaut).has_value());
  EXPECT_EQ(defaut, GetParam().attendu);
}

// A short image gives Tronque and a longer one gives Taille. A flipped byte without re-signing
// gives Somme. The content cases re-sign, so only the content check can refuse them.
INSTANTIATE_TEST_SUITE_P(
    Cas, BrouillonAbime,
    ::testing::Values(
        CasDefaut{"Empty", [](Octets& o, const Brouillon&) { o.clear(); },
                  DefautBrouillon::Tronque},
        CasDefaut{"CutInTheMagic", [](Octets& o, const Brouillon&) { o.resize(5); },
                  DefautBrouillon::Tronque},
        CasDefaut{"CutInTheHeader", [](Octets& o, const Brouillon&) { o.resize(30); },
                  DefautBrouillon::Tronque},
        CasDefaut{"CutInTheRecord", [](Octets& o, const Brouillon&) { o.resize(o.size() / 2); },
                  DefautBrouillon::Tronque},
        CasDefaut{"LastByteMissing", [](Octets& o, const Brouillon&) { o.pop_back(); },
                  DefautBrouillon::Tronque},
        CasDefaut{"ByteAppended", [](Octets& o, const Brouillon&) { o.push_back(0); },
                  DefautBrouillon::Taille},
        CasDefaut{"AnOrdersFile",
                  [](Octets& o, const Brouillon&) { o.assign(TEquipeMatch::Taille, 0); },
                  DefautBrouillon::PasUnBrouillon},
        CasDefaut{"WrongMagic", [](Octets& o, const Brouillon&) { o[0] = 'z'; },
                  DefautBrouillon::PasUnBrouillon},
        CasDefaut{"LaterVersion", [](Octets& o, const Brouillon&) { poserEntier(o, 8, 2); },
                  DefautBrouillon::Version},
        CasDefaut{"SizeFieldSmaller",
                  [](Octets& o, const Brouillon&) {
                    // Claims one byte less than the real image; re-signed so that the size check
                    // is what refuses it.
                    poserEntier(o, 12, static_cast<std::uint32_t>(o.size() - 1));
                    resigner(o);
                  },
                  DefautBrouillon::Taille},
        CasDefaut{"ByteFlippedInTheRecord",
                  [](Octets& o, const Brouillon& b) { o[debutEtat(b) + 600] ^= 0x40; },
                  DefautBrouillon::Somme},
        CasDefaut{"StepOutOfRange",
                  [](Octets& o, const Brouillon& b) {
                    o[debutEtat(b) + TEquipeMatch::Taille] = 3;
                    resigner(o);
                  },
                  DefautBrouillon::Contenu},
        CasDefaut{"QuestionOutOfRange",
                  [](Octets& o, const Brouillon& b) {
                    o[debutEtat(b) + TEquipeMatch::Taille + 1] = 9;
                    resigner(o);
                  },
                  DefautBrouillon::Contenu},
        CasDefaut{"NumberOfTheWrongStep",
                  [](Octets& o, const Brouillon& b) {
                    // Sets the step's number to 7 while the step is Bonus.
                    poserEntier(o, debutEtat(b) + TEquipeMatch::Taille + 4, 7);
                    resigner(o);
                  },
                  DefautBrouillon::Contenu},
        CasDefaut{"PathLongerThanTheImage",
                  [](Octets& o, const Brouillon&) {
                    // Sets the path length at offset 40 to 60000, far past the end of the image.
                    poserEntier(o, 40, 60000);
                    resigner(o);
                  },
                  DefautBrouillon::Contenu},
        CasDefaut{"TakerLongerThanWhatFollows",
                  [](Octets& o, const Brouillon& b) {
                    // Claims a 200-byte taker, more than the bytes left before the checksum.
                    o[debutEtat(b) + TEquipeMatch::Taille + 12] = 200;
                    resigner(o);
                  },
                  DefautBrouillon::Contenu}),
    [](const auto& info) { return std::string(info.param.titre); });

// encoderBrouillon writes and signs these numbers as they are; only the decoder's content check
// refuses them.
TEST(Brouillon, NumbersOutsideTheEntryAreRefused) {
  // A footballer step numbered 0 or 12 was never an entry's.
  for (const int numero : {0, 12, -1}) {
    Brouillon b = brouillonPlein();
    b.etat.etape = EtapeSaisie::Joueurs;
    b.etat.numero = numero;
    DefautBrouillon defaut{};
    EXPECT_FALSE(decoderBrouillon(encoderBrouillon(b), &defaut).has_value()) << numero;
    EXPECT_EQ(defaut, DefautBrouillon::Contenu);
  }
}

TEST(Brouillon, TeamIdentityFollowsTheRecordBytes) {
  test::DossierTemporaire dossier;
  const std::string chemin = dossier / "equipe.zbki";
  std::vector<std::uint8_t> record(TEquipeIni::Taille, 7);
  test::ecrireFichier(chemin, record);
  const IdentiteEquipe avant = identiteEquipe(chemin);
  // The identity's size is the whole file's size.
  EXPECT_EQ(avant.taille, TEquipeIni::Taille);
  EXPECT_EQ(identiteEquipe(chemin), avant) << "same bytes, same identity";

  // Byte 5000 lies inside the record, so the fingerprint must change.
  record[5000] = 8;  // one footballer changed
  test::ecrireFichier(chemin, record);
  EXPECT_NE(identiteEquipe(chemin).empreinte, avant.empreinte);

  record[5000] = 7;
  // One byte is added after the record. The fingerprint stays, so it covers only the record's
  // bytes, but the identity differs through its size.
  record.push_back(0);  // the record is the same, the file is not
  test::ecrireFichier(chemin, record);
  EXPECT_EQ(identiteEquipe(chemin).empreinte, avant.empreinte);
  EXPECT_NE(identiteEquipe(chemin), avant);

  EXPECT_THROW(identiteEquipe(dossier / "absente.zbki"), ErreurES);
  record.resize(100);
  test::ecrireFichier(chemin, record);
  // A 100-byte file is shorter than a team record.
  EXPECT_THROW(identiteEquipe(chemin), ErreurES) << "too short to be a team";
}
