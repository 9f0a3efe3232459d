// The real program as a process: a draft survives kill -9 and the entry
// taken back saves the same bytes as one never interrupted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSettings>

#include <filesystem>
#include <string>
#include <vector>

#include "Processus.h"
#include "rules/Brouillon.h"

using zbk::test::attendreFichier;
using zbk::test::DossierTemporaire;
using zbk::test::Programme;

namespace {

const std::string Equipe = ZBK_SOURCE_DIR "/examples/zoviv.zbki";

// One footballer: the position typed, then his name in his own sheet.
struct Place {
  const char* position;
  const char* nom;
};

// A home line-up of the example team, no offside trap.
const std::vector<Place> Onze = {
    {"GB", "Jean-Pierre Bréval"}, {"LB", "Xavier Rouquette"}, {"DF", "Stéphane Lefèvre"},
    {"DF", "Hervé Castagnède"},   {"DF", "Mathieu Garnier"},  {"MT", "Cédric Bonnafé"},
    {"MT", "Sébastien Maurel"},   {"MT", "Olivier Dumas"},    {"AV", "Benoît Charrier"},
    {"AV", "Karim Belkacem"},     {"AV", "Yannick Oudin"}};

std::string placer(std::size_t debut, std::size_t fin) {
  std::string s;
  for (std::size_t k = debut; k < fin; ++k) {
    if (k > 0) s += "clic JSuivant\n";
    s += std::string("taper BoitePosition ") + Onze[k].position + "\n";
    s += std::string("joueur ") + Onze[k].nom + "\n";
  }
  return s;
}

// From footballer `debut` to the saved file, then the program is left.
std::string finir(std::size_t debut, const std::string& ordres) {
  return placer(debut, Onze.size()) +
         "clic BoutonPeno\n"
         "taper QNomJoueur Benoît Charrier\n"
         "clic BoutonSuite\n"
         "taper QAvDF 2\ntaper QAvMT 2\ntaper QAvAV 2\nclic BFin\n"  // home advantage
         "clic BOui\ntaper QAvGB 2\ntaper QAvDF 4\nclic BFin\n"      // hard play
         "sauvegarde " +
         ordres +
         "\n"
         "clic BNon\n"  // no motivation points: the save
         "quitter\n";
}

std::vector<std::string> brouillons(const DossierTemporaire& donnees) {
  std::vector<std::string> trouves;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(donnees / "share", ec))
    if (e.path().extension() == ".brouillon") trouves.push_back(e.path().string());
  return trouves;
}

// How many footballers a draft holds; -1 when it is no complete draft.
int joueursDuBrouillon(const std::string& chemin) {
  const auto octets = zbk::test::lireFichier(chemin);
  const auto brouillon = zbk::decoderBrouillon(octets);
  if (!brouillon) return -1;
  int n = 0;
  for (const zbk::TJoueur& j : zbk::alignement(brouillon->etat.equipe)) n += !j.Nom.vide();
  return n;
}

// A setting as the program left it on disk.
QVariant reglage(const DossierTemporaire& donnees, const char* cle) {
  const QSettings reglages(QString::fromStdString(donnees / "config/zoviv/zoviv.conf"),
                           QSettings::IniFormat);
  return reglages.value(QString::fromLatin1(cle));
}

std::vector<std::string> recents(const DossierTemporaire& donnees) {
  std::vector<std::string> noms;
  for (const QVariant& v : reglage(donnees, "fichiersRecents").toList())
    noms.push_back(v.toString().toStdString());
  return noms;
}

// The start-up question "Voulez-vous saisir une équipe?" answered OUI.
const std::string OuiSaisie = "modal 6\nclic BoutonDom\nclic BoutonHJNon\n";

}  // namespace

TEST(Processus, DraftSurvivesKill9AndTheEntryTakenBackSavesTheSameBytes) {
  DossierTemporaire sorties;

  // The reference: the same entry, never interrupted.
  DossierTemporaire donneesRef;
  const std::string reference = sorties / "reference.ord";
  {
    Programme p(donneesRef, OuiSaisie + placer(0, 3) + finir(3, reference), {Equipe});
    ASSERT_EQ(p.attendreFin(), 0) << p.journal();
  }
  ASSERT_EQ(zbk::test::lireFichier(reference).size(), 12092u);
  EXPECT_TRUE(brouillons(donneesRef).empty()) << "saving deletes the draft";

  // Three footballers placed, then the program is killed.
  DossierTemporaire donnees;
  {
    Programme p(donnees, OuiSaisie + placer(0, 3) + "marque " + (sorties / "trois") + "\n",
                {Equipe});
    ASSERT_TRUE(attendreFichier(sorties / "trois")) << p.journal();
    p.tuer();
  }
  ASSERT_EQ(brouillons(donnees).size(), 1u);

  // Started again without any file: the draft is offered, taken back, finished.
  const std::string repris = sorties / "repris.ord";
  {
    Programme p(donnees, "question oui\n" + finir(3, repris), {});
    ASSERT_EQ(p.attendreFin(), 0) << p.journal();
    EXPECT_NE(p.journal().find("question Une saisie non terminée de Olympique de Zoviv ("),
              std::string::npos)
        << p.journal();
  }
  EXPECT_EQ(zbk::test::lireFichier(repris), zbk::test::lireFichier(reference));
  EXPECT_TRUE(brouillons(donnees).empty()) << "saving deletes the draft";
}

// Killed the moment the fourth footballer is accepted, the draft on disk is
// a whole one and holds the three before it at least; the settings written at
// the open are there. Left normally right after a footballer, the entry
// abandoned: no write still under way brings its draft back, and the
// settings are there, the frame's place written as it closed too.
TEST(Processus, DraftAndSettingsOnDiskAfterKill9RightAfterAFootballerAndAfterANormalExit) {
  for (const bool tue : {true, false}) {
    SCOPED_TRACE(tue ? "kill -9" : "normal exit");
    DossierTemporaire sorties, donnees;
    {
      Programme p(donnees,
                  OuiSaisie + placer(0, 3) + "marque " + (sorties / "trois") + "\n" + placer(3, 4) +
                      "signe " + (sorties / "quatre") + "\n" +
                      (tue ? "" : "question oui\nquitter\n"),
                  {Equipe});
      if (tue) {
        ASSERT_TRUE(attendreFichier(sorties / "quatre")) << p.journal();
        p.tuer();
      } else {
        ASSERT_EQ(p.attendreFin(), 0) << p.journal();
        EXPECT_NE(p.journal().find("question La saisie en cours sera perdue."), std::string::npos)
            << p.journal();
      }
    }
    EXPECT_EQ(recents(donnees), std::vector<std::string>{Equipe});
    const std::vector<std::string> restes = brouillons(donnees);
    if (!tue) {
      EXPECT_FALSE(reglage(donnees, "cadre/geometrie").toByteArray().isEmpty())
          << "the frame's place, written as it closes";
      EXPECT_TRUE(restes.empty()) << "the abandoned entry's draft";
      continue;
    }
    ASSERT_EQ(restes.size(), 1u);
    const int joueurs = joueursDuBrouillon(restes.front());
    EXPECT_TRUE(joueurs == 3 || joueurs == 4) << joueurs << " footballers in the draft";

    // Started again: that draft is offered, the settings still there.
    Programme suivant(donnees, "question oui\nmarque " + (sorties / "repris") + "\n", {},
                      "suivant");
    ASSERT_TRUE(attendreFichier(sorties / "repris")) << suivant.journal();
    EXPECT_NE(suivant.journal().find("question Une saisie non terminée de Olympique de Zoviv ("),
              std::string::npos)
        << suivant.journal();
    EXPECT_EQ(recents(donnees), std::vector<std::string>{Equipe});
  }
}

TEST(Processus, DraftRefusedAtStartUpIsDeleted) {
  DossierTemporaire sorties;
  DossierTemporaire donnees;
  {
    Programme p(donnees, OuiSaisie + placer(0, 1) + "marque " + (sorties / "un") + "\n", {Equipe});
    ASSERT_TRUE(attendreFichier(sorties / "un")) << p.journal();
    p.tuer();
  }
  ASSERT_EQ(brouillons(donnees).size(), 1u);
  {
    Programme p(donnees, "question non\nquitter\n", {});
    ASSERT_EQ(p.attendreFin(), 0) << p.journal();
    EXPECT_NE(p.journal().find("question Une saisie non terminée"), std::string::npos);
  }
  EXPECT_TRUE(brouillons(donnees).empty());
}

TEST(Processus, TwoProgramsOnOneTeamLeaveTheFirstsDraftToTheFirst) {
  DossierTemporaire sorties;
  DossierTemporaire donnees;
  Programme premier(donnees, OuiSaisie + placer(0, 2) + "marque " + (sorties / "premier") + "\n",
                    {Equipe}, "premier");
  ASSERT_TRUE(attendreFichier(sorties / "premier")) << premier.journal();
  ASSERT_EQ(brouillons(donnees).size(), 1u);
  const std::string sien = brouillons(donnees).front();
  const auto avant = zbk::test::lireFichier(sien);

  // A second program on the same team: nothing offered, nothing deleted; a
  // "Non" would delete the draft if the question came.
  Programme second(donnees,
                   "modal 6\nquestion non\n"
                   "etat Une saisie de Olympique de Zoviv est en cours dans un autre programme "
                   "zoviv\n"
                   "fenetre Saisie Equipe [zoviv.zbki]\nmarque " +
                       (sorties / "second") + "\n",
                   {"--nouvelle-fenetre", Equipe}, "second");
  ASSERT_TRUE(attendreFichier(sorties / "second")) << second.journal();
  EXPECT_EQ(second.journal().find("question"), std::string::npos) << second.journal();
  EXPECT_EQ(zbk::test::lireFichier(sien), avant) << "the first's draft as it was";

  // The first dies: its draft is there for the next start, which takes it back.
  premier.tuer();
  second.tuer();
  EXPECT_EQ(zbk::test::lireFichier(sien), avant);
  Programme suivant(
      donnees,
      "question oui\nfenetre Saisie Equipe [zoviv.zbki]\nmarque " + (sorties / "suivant") + "\n",
      {}, "suivant");
  ASSERT_TRUE(attendreFichier(sorties / "suivant")) << suivant.journal();
  EXPECT_NE(suivant.journal().find("question Une saisie non terminée de Olympique de Zoviv ("),
            std::string::npos)
      << suivant.journal();
}

TEST(Processus, ASettingsFileThatIsAFifoDoesNotHoldTheStart) {
  DossierTemporaire sorties;
  DossierTemporaire donnees;
  const std::string reglages = donnees / "config/zoviv/zoviv.conf";
  std::filesystem::create_directories(std::filesystem::path(reglages).parent_path());
  ASSERT_EQ(::mkfifo(reglages.c_str(), 0600), 0);
  Programme p(donnees,
              "etat Réglages ignorés : " + reglages + " n'est pas un fichier ordinaire\nmarque " +
                  (sorties / "demarre") + "\nquitter\n",
              {});
  ASSERT_TRUE(attendreFichier(sorties / "demarre")) << p.journal();
  EXPECT_EQ(p.attendreFin(), 0) << p.journal();
}
