// zoviv-cli in English says what the English windows say: the sheets' texts
// label by label, and every text its table shares with the windows'
// translations.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <sstream>

#include "Anglais.h"
#include "Ordres.h"
#include "Texte.h"
#include "examples/Exemple.h"
#include "support/Feuilles.h"
#include "views/ModeleEquipe.h"
#include "views/ModeleJournee.h"

using namespace zbk;
using namespace zbk::cli;

namespace {

// The program's English, installed for one test.
class Anglais {
 public:
  // The translation comes from the Qt resources and is installed only when it loaded. A missing
  // file therefore leaves the program untranslated, and each test stops on its ASSERT of charge().
  Anglais() {
    charge_ = traduction_.load(QStringLiteral(":/i18n/zoviv_en.qm"));
    if (charge_) QCoreApplication::installTranslator(&traduction_);
  }
  // Runs when the test's object goes out of scope, so no test inherits the English of another.
  ~Anglais() { QCoreApplication::removeTranslator(&traduction_); }
  bool charge() const { return charge_; }
  const QTranslator& traduction() const { return traduction_; }

 private:
  QTranslator traduction_;
  bool charge_ = false;
};

// Splits on '\n' with getline, which drops the line ends; a final newline adds no empty line. Each
// line is decoded from UTF-8.
std::vector<QString> lignes(const std::string& utf8) {
  std::vector<QString> l;
  std::istringstream s(utf8);
  for (std::string ligne; std::getline(s, ligne);) l.push_back(QString::fromUtf8(ligne));
  return l;
}

// Reads the model's header titles 0 to nombre - 1 along the given orientation.
QStringList titres(const QAbstractItemModel& m, Qt::Orientation sens, int nombre) {
  QStringList t;
  for (int c = 0; c < nombre; ++c) t << m.headerData(c, sens).toString();
  return t;
}

}  // namespace

TEST(CliEnAnglais, TheTeamSheetAsTheEnglishWindowShowsIt) {
  Anglais anglais;
  ASSERT_TRUE(anglais.charge());
  const TEquipeIni equipe = equipeExemple();
  TVisualisation feuille;
  feuille.Affiche(equipe);
  std::ostringstream sortie;
  ecrireEquipeIniTexte(sortie, equipe, LangueCli::Anglais);
  const auto texte = lignes(sortie.str());
  // The sheet's labels, in the order of the text's first four lines.
  const char* etiquettes[] = {"NEquipe", "EnCaisse", "PV", "PM"};
  for (std::size_t k = 0; k < std::size(etiquettes); ++k)
    EXPECT_EQ(texte.at(k).toStdString(), test::texteFeuille(feuille, etiquettes[k]).toStdString());
  EXPECT_EQ(texte.at(5).split(u' ', Qt::SkipEmptyParts),
            titres(feuille.modele(), Qt::Horizontal, ColonneEquipe::Nombre));
  // Guards against both sides matching while still in French.
  EXPECT_TRUE(texte.at(0).startsWith("Team: ")) << texte.at(0).toStdString();
}

TEST(CliEnAnglais, TheMatchTeamSheetAsTheEnglishWindowShowsIt) {
  Anglais anglais;
  ASSERT_TRUE(anglais.charge());
  // Tried with JoueHJ both 0 and 1, since the two settings can word the sheet differently.
  for (const std::uint8_t hj : {0, 1}) {
    TEquipeMatch ordres = test::ordresValides();
    ordres.JoueHJ = hj;
    TVisuaJournee feuille;
    feuille.Affiche(ordres);
    std::ostringstream sortie;
    ecrireEquipeMatchTexte(sortie, ordres, LangueCli::Anglais);
    const auto texte = lignes(sortie.str());
    for (const auto& [ligne, etiquette] :
         {std::pair{0, "NEquipe"}, {14, "NPeno"}, {15, "NZHJ"}, {17, "NTotal"}})
      EXPECT_EQ(texte.at(std::size_t(ligne)).toStdString(),
                test::texteFeuille(feuille, etiquette).toStdString());
    EXPECT_EQ(texte.at(2).split(u' ', Qt::SkipEmptyParts),
              titres(feuille.modeleEquipe(), Qt::Horizontal, ColonneJournee::Nombre));
    // The grid's rows: their titles first, as the window's row heads.
    QStringList rangs;
    for (std::size_t r = 19; r < 24; ++r)
      rangs << texte.at(r).section(QRegularExpression(" *[0-9-]"), 0, 0);
    EXPECT_EQ(rangs, titres(feuille.modeleRepartition(), Qt::Vertical, RangRepartition::Nombre));
  }
}

// For each French text in the command line's table, any context of the windows that also
// translates it must give the same English.
TEST(CliEnAnglais, EachTextTheWindowsAlsoTranslateIsTranslatedAlike) {
  Anglais anglais;
  ASSERT_TRUE(anglais.charge());
  const char* contextes[] = {"zbk::Messages",          "zbk::Csv",
                             "zbk::ModeleEquipe",      "zbk::ModeleJournee",
                             "zbk::ModeleRepartition", "zbk::TVisualisation",
                             "zbk::TVisuaJournee",     "zbk::Tfenzbk"};
  QStringList partages;
  for (const Paire& p : textesAnglais()) {
    const std::string francais(p.francais);
    for (const char* contexte : contextes) {
      const QString fenetres = anglais.traduction().translate(contexte, francais.c_str());
      // An empty translation means this context lacks the text, so it is neither compared nor
      // counted.
      if (fenetres.isEmpty()) continue;
      // A text shared by several contexts is added once per context.
      partages << QString::fromStdString(francais);
      EXPECT_EQ(fenetres.toStdString(), p.anglais) << contexte << ": " << francais;
    }
  }
  // The file errors, the rules and the sheets are among them.
  for (const char* f : {"Fichier introuvable", "Vous n'avez qu'un ", "Equipe : ", "Dispo"})
    EXPECT_TRUE(partages.contains(QString::fromUtf8(f))) << f;
}
