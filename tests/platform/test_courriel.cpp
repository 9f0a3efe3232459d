// Sending the orders by e-mail: the address asked once, the mail program
// run with the file attached, and what the manager gets when it cannot run.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

#include "formats/Erreurs.h"
#include "formats/Records.h"
#include "platform/Courriel.h"
#include "platform/NomSysteme.h"
#include "platform/Reglages.h"
#include "platform/Texte.h"
#include "support/LanceurTest.h"
#include "support/PlateformeTest.h"
#include "support/Reglages.h"
#include "support/Systeme.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// Orders of the team `equipe`, written in a fresh folder.
struct Ordres {
  DossierTemporaire dossier;
  QString chemin;
  explicit Ordres(const QString& equipe, const char* nom = "j12.ord") {
    TEquipeMatch ordres{};
    ordres.NomEquipe.fixer(vers1252(equipe));
    chemin = nomDepuisSysteme(QByteArray::fromStdString(dossier / nom));
    ecrireFichier(dossier / nom, octets(ordres));
  }
};

// PATH holds only a folder of the test while the object lives.
struct CheminProgrammes {
  DossierTemporaire dossier;
  QByteArray avant = qgetenv("PATH");
  CheminProgrammes() {
    qputenv("PATH", QByteArray::fromStdString(dossier.chemin().generic_string()));
  }
  ~CheminProgrammes() { qputenv("PATH", avant); }
  QString journal() const { return QString::fromStdString(dossier / "arguments"); }
  // A fake xdg-email that writes its arguments, one a line, and exits with
  // `code`; like the real one, it fails when the file to attach is not there.
  void fauxProgramme(int code) const {
    const std::string nom = dossier / "xdg-email";
    // Written aside then renamed, so that a test seeing the journal sees it whole.
    const std::string j = journal().toStdString();
    ecrireFichier(nom, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + j + ".part\" && /bin/mv \"" + j +
                           ".part\" \"" + j + "\"\n[ -f \"$4\" ] || exit 9\nexit " +
                           std::to_string(code) + "\n");
    QFile::setPermissions(QString::fromStdString(nom),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
};

// Read by their bytes, as the names were given.
QStringList lignes(const QString& nom) {
  QFile f(nom);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return nomDepuisSysteme(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

TEST(Courriel, TheMailProgramGetsTheSubjectTheAttachmentAndTheAddress) {
  EXPECT_EQ(argumentsCourriel(QStringLiteral("Olympique Étoile"), QStringLiteral("/z/j12.ord"),
                              QStringLiteral("mj@exemple.fr")),
            (QStringList{"--subject", "Ordres Olympique Étoile", "--attach", "/z/j12.ord",
                         "mj@exemple.fr"}));
  // A team name with line breaks and other control characters stays one line.
  EXPECT_EQ(argumentsCourriel(QStringLiteral("Lyon\r\nBcc: x@y.fr\t\u0085\u2028\x7f!"),
                              QStringLiteral("/z/j12.ord"), QStringLiteral("mj@exemple.fr"))
                .at(1),
            QStringLiteral("Ordres Lyon  Bcc: x@y.fr    !"));
}

TEST(Courriel, OnlyOnePlainAddressIsAccepted) {
  struct Cas {
    const char* adresse;
    bool valide;
  };
  const Cas cas[] = {
      {"mj@exemple.fr", true},
      {"jean-marc.dupont@club.zbk.org", true},
      {"", false},
      {"mj", false},
      {"@exemple.fr", false},
      {"mj@", false},
      {"mj@a@b", false},
      {"mj @exemple.fr", false},
      {"a@b.fr, c@d.fr", false},
      {"--cc=x@y.fr", false},
      {"-mj@exemple.fr", false},
      {"mj@exemple.fr\nBcc: x@y", false},
      {"<mj@exemple.fr>", false},
      {"mj@exemple.fr;x@y.fr", false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(adresseValide(QString::fromUtf8(c.adresse)), c.valide) << c.adresse;
}

TEST(Courriel, TheAddressIsAskedTheFirstTimeThenRemembered) {
  ReglagesTemporaires r;
  PlateformeTest p;
  LanceurTest l;
  Ordres o(QStringLiteral("Les Verts"));
  p.textes = {QStringLiteral("  mj@exemple.fr ")};
  envoyerOrdres(nullptr, o.chemin, false);
  ASSERT_EQ(p.demandesTexte.size(), 1u);
  EXPECT_EQ(p.demandesTexte[0].invite, QStringLiteral("Adresse e-mail du maître du jeu :"));
  EXPECT_EQ(p.demandesTexte[0].valeur, QString());
  ASSERT_EQ(l.lancements.size(), 1u);
  EXPECT_EQ(l.lancements[0].first, QStringLiteral("xdg-email"));
  EXPECT_EQ(l.lancements[0].second,
            (QStringList{"--subject", "Ordres Les Verts", "--attach", o.chemin, "mj@exemple.fr"}));

  envoyerOrdres(nullptr, o.chemin, false);
  EXPECT_EQ(p.demandesTexte.size(), 1u) << "asked once";
  EXPECT_EQ(l.lancements.size(), 2u);

  // Asked again on demand, starting with the address remembered.
  p.textes = {QStringLiteral("autre@exemple.fr")};
  envoyerOrdres(nullptr, o.chemin, true);
  ASSERT_EQ(p.demandesTexte.size(), 2u);
  EXPECT_EQ(p.demandesTexte[1].valeur, QStringLiteral("mj@exemple.fr"));
  EXPECT_EQ(adresseMaitreDuJeu(), QStringLiteral("autre@exemple.fr"));
  EXPECT_EQ(l.lancements.back().second.back(), QStringLiteral("autre@exemple.fr"));
  EXPECT_TRUE(p.messages.isEmpty());
}

TEST(Courriel, AWrongAddressIsAskedAgainAndCancelSendsNothing) {
  ReglagesTemporaires r;
  PlateformeTest p;
  LanceurTest l;
  Ordres o(QStringLiteral("Les Verts"));
  p.textes = {QStringLiteral("mj exemple.fr"), std::nullopt};
  envoyerOrdres(nullptr, o.chemin, false);
  EXPECT_EQ(p.messages, QStringList{"Adresse e-mail invalide : mj exemple.fr"});
  ASSERT_EQ(p.demandesTexte.size(), 2u);
  EXPECT_EQ(p.demandesTexte[1].valeur, QStringLiteral("mj exemple.fr")) << "to correct it";
  EXPECT_TRUE(l.lancements.empty());
  EXPECT_EQ(adresseMaitreDuJeu(), QString()) << "nothing remembered when cancelled";
}

TEST(Courriel, AnUnreadableOrdersFileIsAnErrorAndSendsNothing) {
  ReglagesTemporaires r;
  PlateformeTest p;
  LanceurTest l;
  DossierTemporaire d;
  EXPECT_THROW(envoyerOrdres(nullptr, QString::fromStdString(d / "absent.ord"), false), ErreurES);
  EXPECT_TRUE(l.lancements.empty());
  EXPECT_TRUE(p.demandesTexte.empty());
}

TEST(Courriel, TheRealMailProgramIsRunWithTheArgumentsInOrder) {
  ZBK_POSIX_SEULEMENT("xdg-email trouvé sur le PATH (Windows passe par Simple MAPI)");
  // The file as the mail program must find it: an older Latin-1 name
  // reaches it by its own bytes.
  for (const char* nom : {"Olympique - j12.ord", "\xe9quipe - j12.ord"}) {
    ReglagesTemporaires r;
    PlateformeTest p;
    CheminProgrammes programmes;
    programmes.fauxProgramme(0);
    Ordres o(QStringLiteral("Olympique Étoile"), nom);
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    p.textes = {QStringLiteral("mj@exemple.fr")};
    envoyerOrdres(nullptr, o.chemin, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(programmes.journal()); }, 10000));
    EXPECT_EQ(lignes(programmes.journal()), (QStringList{"--subject", "Ordres Olympique Étoile",
                                                         "--attach", o.chemin, "mj@exemple.fr"}))
        << nom;
    QTest::qWait(50);
    EXPECT_TRUE(p.messages.isEmpty()) << p.messages.join('\n').toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
  }
}

TEST(Courriel, MissingOrFailingMailProgramSaysSoAndCopiesThePath) {
  ZBK_POSIX_SEULEMENT("xdg-email absent ou en échec (Windows passe par Simple MAPI)");
  struct Cas {
    bool present;
    const char* raison;
    const char* nom;
    const char* lu;  // the name as it reads in the message and the clipboard
  };
  const Cas cas[] = {{false, "le programme xdg-email est introuvable", "j12.ord", "j12.ord"},
                     {true, "xdg-email a échoué (code 3)", "j12.ord", "j12.ord"},
                     {true, "xdg-email a échoué (code 3)", "\xe9quipe.ord", "équipe.ord"}};
  for (const Cas& c : cas) {
    ReglagesTemporaires r;
    PlateformeTest p;
    CheminProgrammes programmes;
    if (c.present) programmes.fauxProgramme(3);
    Ordres o(QStringLiteral("Les Verts"), c.nom);
    const QString lu = QString::fromStdString(o.dossier.chemin().generic_string()) +
                       QLatin1Char('/') + QString::fromUtf8(c.lu);
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    p.textes = {QStringLiteral("mj@exemple.fr")};
    envoyerOrdres(nullptr, o.chemin, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.messages.isEmpty(); }, 10000)) << c.raison;
    EXPECT_EQ(p.messages,
              QStringList{QStringLiteral("Les ordres n'ont pas pu être envoyés par e-mail : %1.\n"
                                         "Le chemin du fichier est copié dans le presse-papiers, "
                                         "pour le joindre à un message :\n%2")
                              .arg(QString::fromUtf8(c.raison), lu)});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lu);
  }
}

// What the frame's status bar says once orders are saved, then handed to the
// mail program; nothing of the sort when the program failed; and when the
// mail program could not take the file.
TEST(Courriel, TheStatusBarConfirmsTheSaveAndTheHandOverToTheMailProgram) {
  ReglagesTemporaires r;
  PlateformeTest p;
  LanceurTest l;
  Ordres o(QStringLiteral("Les Verts"));
  QMainWindow cadre;
  auto* document = new QWidget;
  cadre.setCentralWidget(document);
  reglages()->setValue(QStringLiteral("courriel/maitreDuJeu"), QStringLiteral("mj@exemple.fr"));

  p.reponses = {mrNon};
  ordresEnregistres(document, o.chemin);
  EXPECT_EQ(cadre.statusBar()->currentMessage(), "Ordres enregistrés : " + o.chemin);

  p.reponses = {mrOui};
  ordresEnregistres(document, o.chemin);
  EXPECT_EQ(cadre.statusBar()->currentMessage(),
            "Ordres confiés au logiciel de courrier pour mj@exemple.fr");

  cadre.statusBar()->clearMessage();
  l.echec = QStringLiteral("xdg-email est introuvable");
  envoyerOrdres(document, o.chemin, false);
  EXPECT_EQ(cadre.statusBar()->currentMessage(), QString());
  EXPECT_EQ(p.messages.size(), 1);

  // Reached without the file (on Windows, mailto: where no MAPI program is
  // there): asked to attach it by its path, put on the clipboard.
  l.echec.clear();
  l.sansFichier = true;
  QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
  envoyerOrdres(document, o.chemin, false);
  EXPECT_EQ(cadre.statusBar()->currentMessage(),
            "Message préparé pour mj@exemple.fr : joignez-y les ordres, dont le chemin est "
            "copié dans le presse-papiers (" +
                o.chemin + ")");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), o.chemin);
  EXPECT_EQ(p.messages.size(), 1);
}
