#include "visua.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRawFont>

#include "Ressources.h"
#include "platform/Controles.h"
#include "platform/Documents.h"
#include "platform/Garde.h"
#include "platform/Texte.h"

namespace zbk {

using namespace ui;
using namespace vues;

namespace {

// The client area of the designed 566 × 497 window.
constexpr QSize TailleDessin(558, 470);
constexpr int LongueurMax = 255;
constexpr int YTitres = 112;
constexpr int XNom = 80, XNiv = 207;
// What a name may take before it reaches the level column.
constexpr int LargeurNom = XNiv - XNom - 4;
constexpr std::array<int, NbEffectif> YRangees{127, 142, 157, 172, 187, 202, 217, 231, 246, 261,
                                               276, 291, 306, 321, 336, 351, 366, 381, 396};
// Rows up to these always show their level and age; further down only a
// named slot does, and the other counts follow the level.
constexpr int DerniereRangeeNiv = 10;
constexpr int DerniereRangeeAge = 9;

QFont policeEtiquette() {
  return police(QStringLiteral("Lucida Sans Unicode"), 12, QFont::SansSerif);
}

// The availability tick and cross: the symbol font's "4" and "8" where it is
// installed, otherwise the Unicode characters in a font that draws them.
struct Symboles {
  QFont police;
  QString coche;
  QString croix;
};

bool dessine(const QFont& f, const QString& texte) {
  const QRawFont brut = QRawFont::fromFont(f);
  for (const char32_t c : texte.toUcs4())
    if (!brut.supportsCharacter(c)) return false;
  return true;
}

QFont policeQuiDessine(const QString& texte) {
  const QFont prevue = policeEtiquette();
  if (dessine(prevue, texte)) return prevue;
  for (const QString& famille : QFontDatabase::families()) {
    const QFont f = police(famille, prevue.pixelSize(), QFont::AnyStyle);
    if (dessine(f, texte)) return f;
  }
  return prevue;  // Qt still looks for the characters glyph by glyph
}

const Symboles& symboles() {
  static const Symboles s = [] {
    const QString sorts = QStringLiteral("Monotype Sorts");
    if (QFontDatabase::hasFamily(sorts))
      return Symboles{police(sorts, 12, QFont::AnyStyle), QStringLiteral("4"), QStringLiteral("8")};
    const QString coche(QChar(0x2714)), croix(QChar(0x2718));
    return Symboles{policeQuiDessine(coche + croix), coche, croix};
  }();
  return s;
}

QString nombre(std::int64_t valeur) {
  return entierVersTexte(valeur);
}

QString nombreOuBlanc(std::int32_t valeur, bool montre) {
  return montre && valeur != 0 ? nombre(valeur) : QString();
}

QString indicationDispo(const TJoueur& j) {
  if (j.Dispo == 1) return QStringLiteral("Disponible");
  return QStringLiteral("Indisponible ") + nombre(j.JourneesIndispo) +
         QStringLiteral(" journée(s)");
}

}  // namespace

TVisualisation::TVisualisation(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Visualisation"));
  setWindowTitle(QStringLiteral("Visualisation"));
  setWindowIcon(iconeVue(QStringLiteral("visua")));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(police(QStringLiteral("Lucida Sans"), 10, QFont::SansSerif, Italique));
  panneau_ = panneauArgent(this, TailleDessin);
  creerEntete();
  creerGrille();
  BQuitter = bouton(panneau_, QStringLiteral("BQuitter"), QStringLiteral("Quitter"),
                    QRect(30, 416, 75, 25));
  connect(BQuitter, &QPushButton::clicked, this, &TVisualisation::BQuitterClick);
}

void TVisualisation::creerEntete() {
  const QFont f = policeEtiquette();
  NEquipe = etiquette(panneau_, QStringLiteral("NEquipe"), {44, 15}, QStringLiteral("Equipe : "),
                      police(QStringLiteral("Comic Sans MS"), 19, QFont::SansSerif, Gras), Jaune);
  ombrer(NEquipe);
  EnCaisse = etiquette(panneau_, QStringLiteral("EnCaisse"), {44, 45},
                       QStringLiteral("En Caisse : "), f, Noir);
  PV = etiquette(panneau_, QStringLiteral("PV"), {44, 60}, QStringLiteral("PV : "), f, Noir);
  PM = etiquette(panneau_, QStringLiteral("PM"), {45, 75}, QStringLiteral("PM : "), f, Noir);
}

void TVisualisation::creerGrille() {
  struct Colonne {
    QLabel* Rangee::*cellule;
    const char* prefixe;
    int x;
    QRgb couleur;
    const char* titre;
    const char* texteTitre;
    int xTitre;
  };
  static constexpr Colonne Colonnes[] = {
      {&Rangee::Pos, "Pos", 13, Noir, "PosTitre", "Pos.", 13},
      {&Rangee::Nom, "Nom", XNom, Noir, "NomTitre", "Nom", XNom},
      {&Rangee::niv, "niv", XNiv, Bleu, "NivTitre", "Niv.", XNiv},
      {&Rangee::Age, "Age", 235, Noir, "AgTitre", "Age", 235},
      {&Rangee::but, "but", 267, Noir, "ButsTitre", "Buts", 267},
      {&Rangee::pd, "pd", 304, Rouge, "PDTitre", "PD", 304},
      {&Rangee::dis, "dis", 334, Citron, "DispoTitre", "Dispo", 327},
      {&Rangee::m, "m", 372, Noir, "MatchTitre", "Match", 372},
      {&Rangee::st, "st", 416, Noir, "MatchStTitre", "St", 416},
      {&Rangee::lb, "lb", 439, Noir, "MatchLBTitre", "LB", 439},
      {&Rangee::df, "df", 469, Noir, "MatchDFTitre", "DF", 469},
      {&Rangee::mt, "mt", 498, Noir, "MatchMTTitre", "MT", 498},
      {&Rangee::av, "av", 528, Noir, "MatchAVTitre", "AV", 528},
  };
  const QFont f = policeEtiquette();
  for (const Colonne& c : Colonnes) {
    QLabel* titre = etiquette(panneau_, QLatin1String(c.titre), {c.xTitre, YTitres},
                              QString::fromUtf8(c.texteTitre), f, Marron);
    if (c.cellule == &Rangee::Nom)
      indication(titre, QStringLiteral("Double-click pour selctionner le joueur"));
    if (c.cellule == &Rangee::st) indication(titre, QStringLiteral("Matchs Joués en St"));
    for (int i = 1; i <= NbEffectif; ++i) {
      // The design has the age of row 16 one pixel up.
      const int y = c.cellule == &Rangee::Age && i == 16 ? 352 : YRangees[i - 1];
      QLabel* cellule = etiquette(panneau_, QLatin1String(c.prefixe) + QString::number(i), {c.x, y},
                                  QString(), f, c.couleur);
      rangees_[i - 1].*c.cellule = cellule;
    }
  }
  for (const Rangee& r : rangees_) r.Nom->installEventFilter(this);
}

void TVisualisation::Affiche(TEquipeIni equipe) {
  ecrire(NEquipe,
         (QStringLiteral("Equipe : ") + depuis1252(equipe.NomEquipe.texte())).left(LongueurMax));
  ecrire(EnCaisse, QStringLiteral("En Caisse : ") + nombre(equipe.EnCaisse));
  ecrire(PV, QStringLiteral("PV : ") + nombre(equipe.PV));
  ecrire(PM, QStringLiteral("PM : ") + nombre(equipe.PM));
  for (int i = 1; i <= NbEffectif; ++i) {
    afficheRangee(i, equipe.emplacement(i));
    joueurs_[i - 1] = equipe.emplacement(i);
  }
}

void TVisualisation::afficheRangee(int i, const TJoueur& j) {
  const Rangee& r = rangees_[i - 1];
  const bool nomme = !j.Nom.vide();
  const bool compte = i <= DerniereRangeeNiv || nomme;
  ecrire(r.Pos, depuis1252(j.Pos.texte()));
  ecrire(r.Nom, depuis1252(j.Nom.texte()));
  tenirDans(r.Nom, LargeurNom);
  indication(r.Nom, indicationDispo(j));
  afficheDispo(r.dis, j);
  ecrire(r.Age, i <= DerniereRangeeAge || nomme ? nombre(j.Age) : QString());
  ecrire(r.niv, compte ? nombre(j.Niv) : QString());
  ecrire(r.but, nombreOuBlanc(j.Buts, compte));
  ecrire(r.pd, nombreOuBlanc(j.PD, compte));
  ecrire(r.m, nombreOuBlanc(j.Matchs, compte));
  ecrire(r.st, nombreOuBlanc(j.MatchsSt, compte));
  ecrire(r.lb, nombreOuBlanc(j.MatchsLB, compte));
  ecrire(r.df, nombreOuBlanc(j.MatchsDF, compte));
  ecrire(r.mt, nombreOuBlanc(j.MatchsMT, compte));
  ecrire(r.av, nombreOuBlanc(j.MatchsAV, compte));
}

void TVisualisation::afficheDispo(QLabel* dis, const TJoueur& j) {
  if (j.Nom.vide()) {
    ecrire(dis, QString());
    return;
  }
  const Symboles& s = symboles();
  const bool disponible = j.Dispo == 1;
  dis->setFont(s.police);
  couleurTexte(dis, disponible ? Citron : Rouge);
  ecrire(dis, disponible ? s.coche : s.croix);
}

void TVisualisation::Transfert(int i) {
  if (i < 1 || i > NbEffectif) return;
  emit joueurChoisi(joueurs_[i - 1]);
}

void TVisualisation::NomClick(int i) {
  garde(this, [&] { Transfert(i); });
  // Olive whatever the line-up entry made of him: the manager sees whom he
  // has already tried.
  couleurTexte(rangees_[i - 1].Nom, Olive);
}

bool TVisualisation::eventFilter(QObject* objet, QEvent* evenement) {
  // A double-click of another button (a stray right click) picks nobody.
  if (evenement->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton)
    for (int i = 1; i <= NbEffectif; ++i)
      if (objet == rangees_[i - 1].Nom) {
        NomClick(i);
        return true;
      }
  return QWidget::eventFilter(objet, evenement);
}

void TVisualisation::BQuitterClick() {
  garde(this, [this] { fermerDocument(this); });
}

QSize TVisualisation::sizeHint() const {
  return TailleDessin;
}

}  // namespace zbk
