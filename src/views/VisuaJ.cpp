#include "VisuaJ.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "Ressources.h"
#include "platform/Controles.h"
#include "platform/Documents.h"
#include "platform/Garde.h"
#include "platform/Texte.h"

namespace zbk {

using namespace ui;
using namespace vues;

namespace {

// The client area of the designed 373 × 418 window, grown by a row for the
// buttons that act on the orders file, below everything the design places.
constexpr QSize TailleDessin(365, 391 + 36);
constexpr int LongueurMax = 255;
constexpr std::array<int, 11> YRangees{73, 88, 103, 117, 132, 147, 162, 177, 191, 206, 221};
constexpr int XPos = 27, XNom = 93, XNiv = 220;
// What a name may take before it reaches the level column.
constexpr int LargeurNom = XNiv - XNom - 4;
constexpr std::array<int, NbLignes> XTetes{65, 92, 119, 146, 173};
constexpr std::array<int, NbLignes> XCellules{69, 96, 125, 153, 177};
// Row heads end here, left of the grid, unless the widest would then start
// off the window.
constexpr int DroiteTetesRang = 51;
constexpr int MargeGauche = 2;

using NomsCellules = std::array<const char*, NbLignes>;  // null: no cell for that line
constexpr NomsCellules Partout(const char* suffixe) {
  return {suffixe, suffixe, suffixe, suffixe, suffixe};
}
// Home advantage and motivation are not given to the goalkeeper and sweeper.
constexpr NomsCellules HorsGbLb(const char* suffixe) {
  return {nullptr, nullptr, suffixe, suffixe, suffixe};
}

// One row of the grid: its head, its cells' names per line and their colour.
struct RangGrille {
  const char* tete;
  int yTete;
  int y;
  QRgb couleur;
  NomsCellules suffixes;
  Totaux Repartition::*valeurs;
};
constexpr RangGrille RangsGrille[] = {
    {"Ss Total", 300, 298, Bleu, Partout("sst"), &Repartition::sousTotal},
    {"Jeu Dur", 317, 315, Rouge, Partout("JD"), &Repartition::jeuDur},
    {"Domicile", 335, 333, Bleu, HorsGbLb("Dom"), &Repartition::domicile},
    {"Motivation", 352, 350, Bleu, HorsGbLb("Mot"), &Repartition::motivation},
    {"Total", 375, 373, Vert, {"Tot", "tot", "tot", "Tot", "tot"}, &Repartition::total},
};

QFont policeEtiquette() {
  return police(QStringLiteral("Lucida Sans Unicode"), 12, QFont::SansSerif);
}
QFont policeGrille() {
  return police(QStringLiteral("Courier New"), 12, QFont::TypeWriter, Italique);
}

// The design's names change case from row to row.
QString nomDuNom(int i) {
  return QLatin1String(i <= 2 || i == 11 ? "Nom" : "nom") + QString::number(i);
}
QString nomDuNiv(int i) {
  return QLatin1String(i <= 10 ? "niv" : "Niv") + QString::number(i);
}

QString codeLigne(int l) {
  return QLatin1String(CodesLigne[l].data(), static_cast<qsizetype>(CodesLigne[l].size()));
}

}  // namespace

TVisuaJournee::TVisuaJournee(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VisuaJournee"));
  setWindowTitle(QStringLiteral("Equipe Match"));
  setWindowIcon(iconeVue(QStringLiteral("VisuaJ")));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(police(QStringLiteral("MS Sans Serif"), 11, QFont::SansSerif));
  panneau_ = panneauArgent(this, TailleDessin);
  creerEquipe();
  creerGrille();
  Button1 = bouton(panneau_, QStringLiteral("Button1"), QStringLiteral("Quitter"),
                   QRect(212, 361, 49, 25));
  connect(Button1, &QPushButton::clicked, this, &TVisuaJournee::Button1Click);
  Modifier = bouton(panneau_, QStringLiteral("Modifier"), QStringLiteral("Modifier"),
                    QRect(33, 396, 75, 25));
  Envoyer = bouton(panneau_, QStringLiteral("Envoyer"), QStringLiteral("Envoyer par e-mail"),
                   QRect(116, 396, 145, 25));
  connect(Modifier, &QPushButton::clicked, this, [this] { emit modifierDemande(chemin_); });
  connect(Envoyer, &QPushButton::clicked, this, [this] { emit envoiDemande(chemin_); });
}

void TVisuaJournee::creerEquipe() {
  NEquipe = etiquette(panneau_, QStringLiteral("NEquipe"), {33, 17}, QStringLiteral("Equipe : "),
                      police(QStringLiteral("Comic Sans MS"), 19, QFont::SansSerif, Gras), Jaune);
  ombrer(NEquipe);
  const QFont f = policeEtiquette();
  etiquette(panneau_, QStringLiteral("PosTitre"), {XPos, 55}, QStringLiteral("Pos."), f, Marron);
  QLabel* nomTitre =
      etiquette(panneau_, QStringLiteral("NomTitre"), {XNom, 55}, QStringLiteral("Nom"), f, Marron);
  indication(nomTitre, QStringLiteral("Double-click pour selctionner le joueur"));
  etiquette(panneau_, QStringLiteral("NivTitre"), {XNiv, 55}, QStringLiteral("Niv."), f, Marron);
  for (int i = 1; i <= NbRangees; ++i) {
    const int y = YRangees[i - 1];
    rangees_[i - 1] = {etiquette(panneau_, QStringLiteral("Pos") + QString::number(i), {XPos, y},
                                 QStringLiteral("Pos"), f, Noir),
                       etiquette(panneau_, nomDuNom(i), {XNom, y}, QStringLiteral("Nom"), f, Noir),
                       etiquette(panneau_, nomDuNiv(i), {XNiv, y}, QStringLiteral("Niv"), f, Noir)};
  }
  NPeno = etiquette(panneau_, QStringLiteral("NPeno"), {100, 247},
                    QStringLiteral("Tireur De Pénalty"), font(), Noir);
  NZHJ = etiquette(panneau_, QStringLiteral("NZHJ"), {227, 326}, QStringLiteral("Zone HJ"), font(),
                   Noir);
}

void TVisuaJournee::creerGrille() {
  etiquette(panneau_, QStringLiteral("NTotal"), {54, 264}, QStringLiteral("Répartition des Points"),
            police(QStringLiteral("Courier New"), 11, QFont::TypeWriter, Souligne), Bleu);
  const QFont f = policeGrille();
  const int demiZero = QFontMetrics(f).horizontalAdvance(QLatin1Char('0')) / 2;
  for (int l = 0; l < NbLignes; ++l) {
    const QString code = codeLigne(l);
    etiquette(panneau_, QStringLiteral("Tot") + code, {XTetes[l], 283}, code, f, Bleu);
    centres_[l] = XCellules[l] + demiZero;
  }
  std::array<QLabel*, NbRangsGrille> tetes{};
  int droite = DroiteTetesRang;
  for (int rang = 0; rang < NbRangsGrille; ++rang) {
    const RangGrille& r = RangsGrille[rang];
    tetes[rang] = etiquette(panneau_, QStringLiteral("Label") + QString::number(rang + 1),
                            {0, r.yTete}, QString::fromUtf8(r.tete), font(), Noir);
    droite = std::max(droite, MargeGauche + tetes[rang]->width());
    for (int l = 0; l < NbLignes; ++l) {
      if (!r.suffixes[l]) continue;
      const QString nom = QLatin1Char('N') + codeLigne(l) + QLatin1String(r.suffixes[l]);
      grille_[rang][l] = etiquette(panneau_, nom, {0, r.y}, QString(), f, r.couleur);
      ecrireCellule(rang, l, 0);
    }
  }
  for (QLabel* tete : tetes) tete->move(droite - tete->width(), tete->y());
}

void TVisuaJournee::ecrireCellule(int rang, int ligne, std::int64_t valeur) {
  QLabel* cellule = grille_[rang][ligne];
  ecrire(cellule, entierVersTexte(valeur));
  cellule->move(centres_[ligne] - cellule->width() / 2, cellule->y());
}

void TVisuaJournee::Affiche(TEquipeMatch equipe) {
  ecrire(NEquipe, NEquipe->text() + depuis1252(equipe.NomEquipe.texte()));
  for (int i = 1; i <= NbRangees; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    const Rangee& r = rangees_[i - 1];
    ecrire(r.Pos, depuis1252(j.Pos.texte()));
    ecrire(r.Nom, depuis1252(j.Nom.texte()));
    tenirDans(r.Nom, LargeurNom);
    ecrire(r.Niv, entierVersTexte(j.Niv));
  }
  ecrire(
      NPeno,
      (QStringLiteral("Penalty : ") + depuis1252(equipe.TireurPeno.Nom.texte())).left(LongueurMax));
  ecrire(NZHJ,
         equipe.JoueHJ == 1 ? QStringLiteral("Joue le HJ") : QStringLiteral("Ne joue pas le HJ"));
  const Repartition points = repartir(equipe);
  for (int rang = 0; rang < NbRangsGrille; ++rang)
    for (int l = 0; l < NbLignes; ++l)
      if (grille_[rang][l]) ecrireCellule(rang, l, (points.*RangsGrille[rang].valeurs)[l]);
}

void TVisuaJournee::Button1Click() {
  garde(this, [this] { fermerDocument(this); });
}

QSize TVisuaJournee::sizeHint() const {
  return TailleDessin;
}

}  // namespace zbk
