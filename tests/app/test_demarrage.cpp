/*
 * Tests how the frame starts from its command line, and how the command line is read before any
 * window exists. The start-up tests write a file into a temporary folder and build a Cadre with
 * the arguments. They queue the answers to any modal question in plateforme.modaux, then call show
 * and lancement and drain events. Each test then checks the captions (legendes), the document
 * windows, and the error messages and modal windows recorded on plateforme. Other tests check how
 * lireLigneCommande sorts options from files, and the French and English text that
 * repondreSansFenetre writes for help, version and unknown options. The last test hands files from
 * another thread to a frame already running through InstanceUnique and accueillir.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <set>
#include <sstream>

#include "Cadre.h"
#include "app/Accueil.h"
#include "app/LigneCommande.h"
#include "app/Programme.h"
#include "entry/saisieJ.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "platform/InstanceUnique.h"
#include "platform/NomSysteme.h"
#include "support/Instance.h"
#include "views/VisuaJ.h"
#include "views/visua.h"
#include "zbk/Version.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// Writes the example team under `nom` in a fresh folder and starts a frame
// whose command line is `arguments` (with %1 standing for the folder).
struct Demarrage {
  // Folder the file is written into; every %1 in the arguments becomes its path.
  DossierTemporaire d;
  // Created only after the file exists and the arguments are expanded, so the start-up finds the
  // file.
  std::unique_ptr<Cadre> c;

  // reponses are handed to the modal questions in order; left empty, no answer is queued.
  Demarrage(const std::string& nom, QStringList arguments, std::deque<int> reponses = {}) {
    // Parent folders are made first, so a name such as "Mes Documents/equipe.zbki" can be written.
    std::filesystem::create_directories(std::filesystem::path(d / nom).parent_path());
    // Only a name of the match kind gets an empty TEquipeMatch; every other name, "notes.txt"
    // included, gets the example team's bytes.
    if (genreDuNom(nom) == Genre::EquipeMatch)
      ecrireFichier(d / nom, octets(TEquipeMatch{}));
    else
      ecrireFichier(d / nom, octets(equipeExemple()));
    // QString::arg puts the folder in generic form (forward slashes), so "%1/Mes" becomes the
    // folder followed by "/Mes".
    for (QString& a : arguments) a = a.arg(QString::fromStdString(d.chemin().generic_string()));
    c = std::make_unique<Cadre>(arguments);
    // Answers are set before lancement, because the question about entering a team is asked during
    // the start-up.
    c->plateforme.modaux = std::move(reponses);
    c->fenetre.show();
    // The start-up runs here; traiterEvenements then lets queued work finish before the checks.
    c->fenetre.lancement();
    traiterEvenements();
  }
};

}  // namespace

// A file lies in the folder, but with no argument nothing opens and nothing is asked.
TEST(Demarrage, NoArgumentLeavesAnEmptyFrameWithoutQuestion) {
  Demarrage s("x.zbki", {});
  EXPECT_TRUE(s.c->documents().isEmpty());
  EXPECT_TRUE(s.c->plateforme.fenetresModales.isEmpty());
}

// lancement is never called: showing the window and painting it twice must run the start-up, and
// only once, so a single caption is expected.
TEST(Demarrage, TheFirstPaintRunsTheStartUpOnce) {
  DossierTemporaire d;
  ecrireFichier(d / "j1.ord", octets(TEquipeMatch{}));
  Cadre c({QString::fromStdString(d / "j1.ord")});
  c.fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c.fenetre));
  QTest::qWait(50);
  c.fenetre.repaint();
  QTest::qWait(50);
  EXPECT_EQ(c.legendes(), QStringList{"Eq. Match [j1.ord]"});
}

TEST(Demarrage, APathSplitInTwoArgumentsIsJoinedWithOneSpace) {
  // The folder name holds a space and arrives as two arguments; the frame rejoins them, and the
  // team file asks "creationequipe", answered mrNon.
  Demarrage s("Mes Documents/equipe.zbki", {"%1/Mes", "Documents/equipe.zbki"}, {mrNon});
  EXPECT_EQ(s.c->legendes(), QStringList{"Visualisation [equipe.zbki]"});
  EXPECT_EQ(s.c->plateforme.fenetresModales, QStringList{"creationequipe"});
}

TEST(Demarrage, AMissingFileShowsTheErrorAndNoQuestion) {
  // The queued mrOui is never taken, because a missing file asks no question.
  Demarrage s("x.zbki", {"%1/absent.zbki"}, {mrOui});
  // The message is "Fichier introuvable." followed by a newline and the full path as given.
  EXPECT_EQ(s.c->plateforme.erreurs,
            QStringList{"Fichier introuvable.\n" + QString::fromStdString(s.d / "absent.zbki")});
  EXPECT_TRUE(s.c->plateforme.fenetresModales.isEmpty());
  EXPECT_TRUE(s.c->documents().isEmpty());
}

TEST(Demarrage, AnOrdersFileOpensOneMatchSheetWithoutQuestion) {
  // An orders file opens a TVisuaJournee at index 0, with no question even though mrOui is queued.
  Demarrage s("j3.ord", {"%1/j3.ord"}, {mrOui});
  EXPECT_EQ(s.c->legendes(), QStringList{"Eq. Match [j3.ord]"});
  EXPECT_NE(s.c->contenu<TVisuaJournee>(0), nullptr);
  EXPECT_TRUE(s.c->plateforme.fenetresModales.isEmpty());
}

TEST(Demarrage, ATeamFileAnsweredOuiOpensSheetAndEntrySideBySide) {
  // With mrOui, the sheet opens at index 0 and the entry at 1. The entry is tied to that same
  // sheet, and the two windows share a top edge, with the sheet ending left of the entry.
  Demarrage s("lyon.zbki", {"%1/lyon.zbki"}, {mrOui});
  EXPECT_EQ(s.c->legendes(),
            (QStringList{"Visualisation [lyon.zbki]", "Saisie Equipe [lyon.zbki]"}));
  ASSERT_NE(s.c->contenu<TSaisieMatch>(1), nullptr);
  EXPECT_EQ(s.c->contenu<TSaisieMatch>(1)->feuille(), s.c->contenu<TVisualisation>(0));
  const auto d = s.c->documents();
  EXPECT_EQ(d[0]->geometry().top(), d[1]->geometry().top());
  EXPECT_LT(d[0]->geometry().right(), d[1]->geometry().left());
}

// No entry, no arrangement: the sheet opens as "Ouvrir Equipe Ini" opens it.
TEST(Demarrage, ATeamFileAnsweredOtherwiseOpensTheSheetAloneMaximised) {
  // Both answers are tried, each with a fresh folder and frame.
  for (int reponse : {int(mrNon), int(mrAnnuler)}) {
    Demarrage s("lyon.zbki", {"%1/lyon.zbki"}, {reponse});
    EXPECT_EQ(s.c->legendes(), QStringList{"Visualisation [lyon.zbki]"});
    EXPECT_TRUE(s.c->documents()[0]->isMaximized());
  }
}

TEST(Demarrage, AnUnknownKindOpensAnEmptyReportWindow) {
  // An extension of no known kind still opens a window captioned "Equipe", and no error is
  // recorded.
  Demarrage s("notes.txt", {"%1/notes.txt"});
  EXPECT_EQ(s.c->legendes(), QStringList{"Equipe [notes.txt]"});
  EXPECT_TRUE(s.c->plateforme.erreurs.isEmpty());
}

TEST(Demarrage, AJoinedNameLongerThan255CharactersIsUsedWholeOnlyTheCaptionIsCut) {
  DossierTemporaire d;
  // A folder of 150 'd', then a file name of 240 'n' followed by " x.zbk": the only space splits
  // the path in two.
  const QString base = QString::fromStdString(d / std::string(150, 'd')) + QLatin1Char('/');
  std::filesystem::create_directories(base.toStdString());
  const QString nom = QString(240, QLatin1Char('n')) + QStringLiteral(" x.zbk");
  ecrireFichier((base + nom).toStdString(), octets(TEquipeMatch{}));
  const QStringList moities = (base + nom).split(QLatin1Char(' '));
  // Both assertions guard the setup: two halves only if the temporary path itself has no space,
  // and the first half alone already exceeds 255 characters.
  ASSERT_EQ(moities.size(), 2);
  ASSERT_GT(moities.at(0).size(), 255);
  // Built from the halves without show, and the start-up is called directly.
  Cadre c(moities);
  c.fenetre.lancement();
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty());
  // The file is found under its joined name; the expected caption is the full caption cut by
  // left(255).
  EXPECT_EQ(c.legendes(),
            QStringList{(QStringLiteral("Eq. Match [") + nom + QLatin1Char(']')).left(255)});
}

TEST(Programme, WindowsKeepTheirOwnCaptions) {
  // preparerProgramme is applied to the running QApplication before its names are read.
  preparerProgramme(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  // X11 and Wayland append an application display name to every caption
  // ("Création Equipe — Zembak Arena Util"): the program sets none.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("zoviv"));
  // Wayland and the task bar find the desktop entry by the application id.
  EXPECT_EQ(QGuiApplication::desktopFileName(), QLatin1String(IdApplication));
}

namespace {

// The frame started as main starts it, from the command line's bytes.
std::unique_ptr<Cadre> demarrerDepuis(const std::vector<std::string>& argv,
                                      std::deque<int> reponses = {}) {
  // "zoviv" comes first, like the program name in a system argv. The pointers stay valid while the
  // caller's argv lives, which covers this whole call.
  std::vector<const char*> c{"zoviv"};
  for (const std::string& a : argv) c.push_back(a.c_str());
  // The same path as a real start: bytes to names with argumentsDuSysteme, then parsing. Every
  // case here must parse as a plain request to open.
  const LigneCommande ligne = lireLigneCommande(argumentsDuSysteme(int(c.size()), c.data()));
  EXPECT_EQ(ligne.demande, Demande::Ouvrir);
  // Only the parsed file list reaches the frame.
  auto cadre = std::make_unique<Cadre>(ligne.fichiers);
  cadre->plateforme.modaux = std::move(reponses);
  cadre->fenetre.show();
  cadre->fenetre.lancement();
  traiterEvenements();
  return cadre;
}

}  // namespace

TEST(LigneCommande, OptionsAndFilesAreToldApart) {
  const std::set<QString> existants{"--help", "Mes -Documents/x.zbki"};
  // Only "--help" and "Mes -Documents/x.zbki" count as existing files in this table.
  const auto existe = [&](const QString& n) { return existants.count(n) > 0; };
  // Each case gives the arguments and the expected request, new-window flag, file list and first
  // unknown option.
  const struct {
    QStringList arguments;
    Demande demande;
    bool nouvelleFenetre;
    QStringList fichiers;
    QString inconnue;
  } cas[] = {
      {{}, Demande::Ouvrir, false, {}, {}},
      {{"j12.ord", "x.cr"}, Demande::Ouvrir, false, {"j12.ord", "x.cr"}, {}},
      {{"-h"}, Demande::Aide, false, {}, {}},
      {{"j12.ord", "--version"}, Demande::Version, false, {"j12.ord"}, {}},
      {{"-v", "-h"}, Demande::Version, false, {}, {}},
      {{"--nouvelle-fenetre", "a.ord"}, Demande::Ouvrir, true, {"a.ord"}, {}},
      // A file of that name exists: it is a file.
      {{"--help"}, Demande::Ouvrir, false, {"--help"}, {}},
      {{"Mes", "-Documents/x.zbki"}, Demande::Ouvrir, false, {"Mes", "-Documents/x.zbki"}, {}},
      {{"--", "--version", "-x"}, Demande::Ouvrir, false, {"--version", "-x"}, {}},
      {{"-"}, Demande::Ouvrir, false, {"-"}, {}},
      // A mistake is never half obeyed.
      {{"--aide"}, Demande::OptionInconnue, false, {}, "--aide"},
      {{"-h", "a.ord", "-x", "-y"}, Demande::OptionInconnue, false, {"a.ord"}, "-x"},
  };
  // Each case is parsed on its own; quoi, the arguments joined by spaces, names the failing case.
  for (const auto& c : cas) {
    const LigneCommande l = lireLigneCommande(c.arguments, existe);
    const QString quoi = c.arguments.join(QLatin1Char(' '));
    EXPECT_EQ(l.demande, c.demande) << quoi.toStdString();
    EXPECT_EQ(l.nouvelleFenetre, c.nouvelleFenetre) << quoi.toStdString();
    EXPECT_EQ(l.fichiers, c.fichiers) << quoi.toStdString();
    EXPECT_EQ(l.optionInconnue, c.inconnue) << quoi.toStdString();
  }
}

TEST(LigneCommande, HelpVersionAndMistakesAreAnsweredWithoutAWindow) {
  // Writes the answer into string streams and returns the optional status, so both texts and the
  // status can be checked.
  const auto repondre = [](QStringList arguments, std::string& sortie, std::string& erreurs) {
    std::ostringstream s, e;
    const auto statut = repondreSansFenetre(
        lireLigneCommande(arguments, [](const QString&) { return false; }), s, e);
    sortie = s.str();
    erreurs = e.str();
    return statut;
  };
  std::string sortie, erreurs;
  EXPECT_EQ(repondre({"--help"}, sortie, erreurs), 0);
  // rfind with position 0 only matches at the start, so this checks that the help begins with the
  // usage line.
  EXPECT_EQ(sortie.rfind("Usage : zoviv [--nouvelle-fenetre] [FICHIER...]\n", 0), 0u) << sortie;
  for (const char* option : {"--nouvelle-fenetre", "-h, --help", "-v, --version", "Statut : 0"})
    EXPECT_NE(sortie.find(option), std::string::npos) << option;
  EXPECT_EQ(erreurs, "");

  EXPECT_EQ(repondre({"-v"}, sortie, erreurs), 0);
  // The version answer is the program name, a space, VersionProgramme and a newline, with nothing
  // on the error stream.
  EXPECT_EQ(sortie, std::string("zoviv ") + VersionProgramme + "\n");
  EXPECT_EQ(erreurs, "");

  // Bytes that are not valid UTF-8; the error message must repeat them exactly as given.
  const std::string latin1 = "--\xe9t\xe9";
  // Said with the bytes it was given.
  EXPECT_EQ(
      repondre({"a.ord", nomDepuisSysteme(QByteArray::fromStdString(latin1))}, sortie, erreurs),
      StatutLigneIncorrecte);
  EXPECT_EQ(sortie, "");
  EXPECT_EQ(erreurs, "zoviv : option inconnue : " + latin1 +
                         "\nEssayez « zoviv --help » pour la liste des options.\n");

  // A line that only names files gets no text answer: nullopt, and both streams stay empty.
  EXPECT_EQ(repondre({"a.ord"}, sortie, erreurs), std::nullopt);
  EXPECT_EQ(sortie + erreurs, "");

  std::ostringstream pleine, e;
  // badbit makes every write to the output fail, which the answer must report on the error stream
  // with its own status.
  pleine.setstate(std::ios::badbit);
  EXPECT_EQ(repondreSansFenetre(lireLigneCommande({"--version"}), pleine, e),
            StatutEcritureImpossible);
  EXPECT_EQ(e.str(), "zoviv : écriture impossible sur la sortie\n");
}

TEST(LigneCommande, InEnglishTheAnswersAreEnglishAndTheOptionKeepsItsBytes) {
  // Same as above but with Langue::Anglais, and the output stream is passed in so a failing one
  // can be tried.
  const auto repondre = [](QStringList arguments, std::ostream& sortie, std::string& erreurs) {
    std::ostringstream e;
    const auto statut =
        repondreSansFenetre(lireLigneCommande(arguments, [](const QString&) { return false; }),
                            sortie, e, Langue::Anglais);
    erreurs = e.str();
    return statut;
  };
  std::ostringstream aide;
  std::string erreurs;
  EXPECT_EQ(repondre({"--help"}, aide, erreurs), 0);
  // The usage line changes language, but the option "--nouvelle-fenetre" keeps its spelling.
  EXPECT_EQ(aide.str().rfind("Usage: zoviv [--nouvelle-fenetre] [FILE...]\n", 0), 0u) << aide.str();
  for (const char* option : {"--nouvelle-fenetre", "-h, --help", "-v, --version", "Status: 0"})
    EXPECT_NE(aide.str().find(option), std::string::npos) << option;

  std::ostringstream rien;
  const std::string latin1 = "--\xe9t\xe9";
  // Only the unknown option is given; rien must stay unused, and the error repeats the raw bytes.
  EXPECT_EQ(repondre({nomDepuisSysteme(QByteArray::fromStdString(latin1))}, rien, erreurs),
            StatutLigneIncorrecte);
  EXPECT_EQ(erreurs, "zoviv: unknown option: " + latin1 +
                         "\nTry \u201czoviv --help\u201d for the list of options.\n");

  std::ostringstream pleine;
  pleine.setstate(std::ios::badbit);
  // A failing output stream is reported for help as it is for version.
  EXPECT_EQ(repondre({"--help"}, pleine, erreurs), StatutEcritureImpossible);
  EXPECT_EQ(erreurs, "zoviv: cannot write to the output\n");
}

TEST(Demarrage, TheCommandLineAsTheSystemGivesIt) {
  ZBK_NOMS_EN_OCTETS();
  DossierTemporaire d;
  // A path of 300 characters.
  const std::string profond = d / (std::string(120, 'p') + "/" + std::string(120, 'q'));
  std::filesystem::create_directories(profond);
  // Five characters are kept for "/" and ".ord", so the path is exactly 300 long. For example,
  // with profond at 260 characters, the name gets 35 'n'.
  const std::string long300 = profond + "/" + std::string(300 - profond.size() - 5, 'n') + ".ord";
  ASSERT_EQ(long300.size(), 300u);
  ecrireFichier(long300, octets(TEquipeMatch{}));
  // An older name in Latin-1, which QFile's own conversion cannot find.
  ecrireFichier(d / "\xe9quipe.ord", octets(TEquipeMatch{}));
  ecrireFichier(d / "j12.ord", octets(TEquipeMatch{}));
  // Reports are plain text files with CRLF line ends.
  ecrireFichier(d / "x.cr", std::string("Compte rendu\r\n"));
  ecrireFichier(d / "\xe9t\xe9.cr", std::string("Compte rendu\r\n"));
  std::filesystem::create_directories(d / "Mes Documents");
  ecrireFichier(d / "Mes Documents/lyon.zbki", octets(equipeExemple()));

  const struct {
    const char* quoi;
    std::vector<std::string> argv;
    QStringList legendes;  // what each caption holds, in order
    QStringList erreurs;   // a name each error box must give
  } cas[] = {
      {"300 characters", {long300}, {std::string(20, 'n').c_str() + QStringLiteral(".ord]")}, {}},
      {"Latin-1", {d / "\xe9quipe.ord"}, {"Eq. Match ["}, {}},
      {"a Latin-1 report", {d / "\xe9t\xe9.cr"}, {"Equipe ["}, {}},
      {"two files", {d / "j12.ord", d / "x.cr"}, {"Eq. Match [j12.ord]", "Equipe [x.cr]"}, {}},
      {"a joined name", {d / "Mes", "Documents/lyon.zbki"}, {"Visualisation [lyon.zbki]"}, {}},
      {"a missing name", {d / "absent.ord"}, {}, {"absent.ord"}},
      {"one of two missing", {d / "absent.ord", d / "j12.ord"}, {"[j12.ord]"}, {"absent.ord"}},
  };
  // One case's failure does not stop the others.
  const auto verifier = [](const auto& c) {
    // Labels every failure below with the case's name.
    SCOPED_TRACE(c.quoi);
    // Every case answers mrNon, so the team file in "a joined name" opens its sheet alone.
    const auto cadre = demarrerDepuis(c.argv, {mrNon});
    const QStringList legendes = cadre->legendes();
    // An ASSERT returns only from the lambda: a count mismatch skips the item checks of this case
    // alone.
    ASSERT_EQ(legendes.size(), c.legendes.size()) << legendes.join('|').toStdString();
    for (qsizetype i = 0; i < legendes.size(); ++i)
      EXPECT_TRUE(legendes[i].contains(c.legendes[i])) << legendes[i].toStdString();
    const QStringList& erreurs = cadre->plateforme.erreurs;
    ASSERT_EQ(erreurs.size(), c.erreurs.size()) << erreurs.join('|').toStdString();
    for (qsizetype i = 0; i < erreurs.size(); ++i) {
      // Every error must be a missing-file message that names the expected file.
      EXPECT_TRUE(erreurs[i].startsWith(QStringLiteral("Fichier introuvable")));
      EXPECT_TRUE(erreurs[i].contains(c.erreurs[i])) << erreurs[i].toStdString();
    }
  };
  for (const auto& c : cas) verifier(c);
}

TEST(Accueil, TheFilesOfALaterStartOpenInTheFrameWhichComesToTheFront) {
  // The frame is shown and started with no file before the instance is set up.
  DossierExecution execution;
  DossierTemporaire d;
  ecrireFichier(d / "j1.ord", octets(TEquipeMatch{}));
  ecrireFichier(d / "j2.ord", octets(TEquipeMatch{}));
  Cadre c;
  c.fenetre.show();
  c.fenetre.lancement();
  InstanceUnique instance;
  // This first instance must not hand off; accueillir then ties the instance to the frame.
  ASSERT_FALSE(instance.confierOuDevenir({}));
  accueillir(instance, c.fenetre);
  // Minimised, so the test can see the frame come back to the front.
  c.fenetre.showMinimized();
  traiterEvenements();

  // Hands over both paths made absolute, from another thread; qWaitFor allows up to 5000 ms for
  // the two documents.
  ASSERT_TRUE(confierDepuisUnAutreFil(cheminsAbsolus(
      {QString::fromStdString(d / "j1.ord"), QString::fromStdString(d / "j2.ord")})));
  EXPECT_TRUE(QTest::qWaitFor([&] { return c.documents().size() == 2; }, 5000));
  EXPECT_EQ(c.legendes(), (QStringList{"Eq. Match [j1.ord]", "Eq. Match [j2.ord]"}));
  // Receiving files restores the minimised frame and makes it the active window.
  EXPECT_FALSE(c.fenetre.isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&c.fenetre));

  // A bare start only brings the frame to the front.
  c.fenetre.showMinimized();
  traiterEvenements();
  // An empty hand-over restores the frame but opens nothing, so the two documents stay and no
  // error is recorded.
  ASSERT_TRUE(confierDepuisUnAutreFil({}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !c.fenetre.isMinimized(); }, 5000));
  EXPECT_EQ(c.documents().size(), 2);
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty());
}
