// One program per session, between real processes: a later start hands its
// file to the running program, which opens it; one killed leaves its socket
// behind and the next start takes its place; --nouvelle-fenetre runs apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Processus.h"
#include "formats/Records.h"
#include "zbk/Version.h"

using namespace zbk::test;

namespace {

void ecrireOrdres(const std::string& chemin) {
  ecrireFichier(chemin, std::string(zbk::TEquipeMatch::Taille, '\0'));
}

// The running program: ready once it has shown its frame, then waits for
// the window of `attendue` and marks it.
std::string scriptPremier(const DossierTemporaire& sorties, const std::string& attendue) {
  return "marque " + (sorties / "pret") + "\nfenetre Eq. Match [" + attendue + "]\nmarque " +
         (sorties / "ouvert") + "\nquitter\n";
}

}  // namespace

TEST(Instances, ALaterStartHandsItsFileToTheRunningProgram) {
  for (const bool socketMort : {false, true}) {
    SCOPED_TRACE(socketMort ? "after a program killed" : "first start of the session");
    DossierTemporaire session, sorties, fichiers;
    ecrireOrdres(fichiers / "j1.ord");
    ecrireOrdres(fichiers / "j2.ord");
    if (socketMort) {
      Programme tue(session, "marque " + (sorties / "tue") + "\n", {}, "tue");
      ASSERT_TRUE(attendreFichier(sorties / "tue")) << tue.journal();
      tue.tuer();
      ASSERT_TRUE(std::filesystem::exists(session /
                                          (std::string("run/") + zbk::IdApplication + ".instance")))
          << "the socket is left behind";
    }
    Programme premier(session, scriptPremier(sorties, "j2.ord"), {fichiers / "j1.ord"}, "premier");
    ASSERT_TRUE(attendreFichier(sorties / "pret")) << premier.journal();
    // Named relative to its own folder; a window of its own would mark.
    Programme second(session, "marque " + (sorties / "second") + "\n", {"j2.ord"}, "second",
                     fichiers.chemin().generic_string());
    EXPECT_EQ(second.attendreFin(), 0) << second.journal();
    EXPECT_EQ(premier.attendreFin(), 0) << premier.journal();
    EXPECT_TRUE(std::filesystem::exists(sorties / "ouvert"));
    EXPECT_FALSE(std::filesystem::exists(sorties / "second")) << "no program of its own";
  }
}

TEST(Instances, NouvelleFenetreRunsASeparateProgram) {
  DossierTemporaire session, sorties, fichiers;
  for (const char* nom : {"j1.ord", "j2.ord", "j3.ord"}) ecrireOrdres(fichiers / nom);
  Programme premier(session, scriptPremier(sorties, "j3.ord"), {fichiers / "j1.ord"}, "premier");
  ASSERT_TRUE(attendreFichier(sorties / "pret")) << premier.journal();
  Programme apart(session,
                  "fenetre Eq. Match [j2.ord]\nmarque " + (sorties / "apart") + "\nquitter\n",
                  {"--nouvelle-fenetre", fichiers / "j2.ord"}, "apart");
  EXPECT_EQ(apart.attendreFin(), 0) << apart.journal();
  EXPECT_TRUE(std::filesystem::exists(sorties / "apart"));
  // The running program is still the one that takes later files.
  Programme troisieme(session, "", {fichiers / "j3.ord"}, "troisieme");
  EXPECT_EQ(troisieme.attendreFin(), 0) << troisieme.journal();
  EXPECT_EQ(premier.attendreFin(), 0) << premier.journal();
  EXPECT_TRUE(std::filesystem::exists(sorties / "ouvert"));
}

TEST(Instances, FilesOpenedTogetherFromTheFileManagerEndInOneProgram) {
  // The file manager starts one program per file, all at once.
  DossierTemporaire session, sorties, fichiers;
  std::string script;
  for (const char* nom : {"j1.ord", "j2.ord", "j3.ord"}) {
    ecrireOrdres(fichiers / nom);
    script += std::string("fenetre Eq. Match [") + nom + "]\n";
  }
  std::vector<std::unique_ptr<Programme>> programmes;
  for (const char* nom : {"j1", "j2", "j3"})
    programmes.push_back(std::make_unique<Programme>(
        session, script + "marque " + (sorties / nom) + "\nquitter\n",
        std::vector<std::string>{fichiers / (std::string(nom) + ".ord")}, nom));
  int marques = 0;
  for (std::size_t i = 0; i < programmes.size(); ++i) {
    EXPECT_EQ(programmes[i]->attendreFin(), 0) << programmes[i]->journal();
    marques += std::filesystem::exists(sorties / ("j" + std::to_string(i + 1))) ? 1 : 0;
  }
  EXPECT_EQ(marques, 1) << "one program showed the three files";
}

TEST(Instances, AStoppedProgramDoesNotHoldTheNextStartNorOpenItsFileLater) {
  DossierTemporaire session, sorties, fichiers;
  ecrireOrdres(fichiers / "j1.ord");
  ecrireOrdres(fichiers / "j2.ord");
  Programme arrete(session, scriptPremier(sorties, "j2.ord"), {fichiers / "j1.ord"}, "arrete");
  ASSERT_TRUE(attendreFichier(sorties / "pret")) << arrete.journal();
  arrete.signaler(SIGSTOP);
  Programme seul(session,
                 "fenetre Eq. Match [j2.ord]\n"
                 "etat Un programme zoviv déjà lancé ne répond pas : celui-ci fonctionne seul\n"
                 "marque " +
                     (sorties / "seul") + "\n",
                 {fichiers / "j2.ord"}, "seul");
  ASSERT_TRUE(attendreFichier(sorties / "seul")) << seul.journal();
  arrete.signaler(SIGCONT);
  // Time enough for the resumed program to read what waited on its socket.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_FALSE(std::filesystem::exists(sorties / "ouvert")) << arrete.journal();
}
