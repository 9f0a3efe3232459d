/*
 * Builds the team sheet window: a panel of the designed client size, a header of four labels
 * filled from a team initial file, and a drawn grid of the squad whose column widths and row
 * heights come from the designed pixel positions below. Affiche fills the labels and hands the
 * whole team to the model. marquerPlaces adds the line-up column once and passes the names on. A
 * pick in the grid reaches NomClick with a 1-based row; NomClick emits that footballer through
 * Transfert inside garde, then marks the row in the model.
 */
#include "visua.h"

#include <QLabel>
#include <QPushButton>

#include "ModeleEquipe.h"
#include "Prechauffage.h"
#include "Ressources.h"
#include "TableauDessin.h"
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
// Cap on the header's team line, its "Equipe : " prefix included; Affiche cuts the joined text
// with left().
constexpr int LongueurMax = 255;
// The grid's titles stand at y 112 and its rows at these, its columns at
// these x; the last column runs to the window's edge.
constexpr int YTitres = 112;
// Row tops, 15 pixels apart except the 14 from 217 to 231; gabaritEquipe turns them into row
// heights.
constexpr std::array<int, NbEffectif> YRangees{127, 142, 157, 172, 187, 202, 217, 231, 246, 261,
                                               276, 291, 306, 321, 336, 351, 366, 381, 396};
// Column lefts; gabaritEquipe turns them into widths, e.g. 80 − 13 = 67 for the first column.
constexpr std::array<int, ColonneEquipe::Nombre> XColonnes{13,  80,  207, 235, 267, 304, 334,
                                                           372, 416, 439, 469, 498, 528};
// The last row has no next top to subtract from, so its height is given here.
constexpr int HauteurDerniere = 15;
// The sheet of an entry: the numbers in the line-up, right of the design.
constexpr int LargeurPlaces = 26;

// Each width is the next column's x minus this one's, and the last column runs to 558, so 558 −
// 528 = 30. The line-up column of LargeurPlaces is appended after them. Heights are the gaps
// between row tops, the last one HauteurDerniere. The title band is 127 − 112 = 15.
Gabarit gabaritEquipe() {
  Gabarit g;
  for (std::size_t c = 0; c < XColonnes.size(); ++c)
    g.largeurs.push_back((c + 1 < XColonnes.size() ? XColonnes[c + 1] : TailleDessin.width()) -
                         XColonnes[c]);
  g.largeurs.push_back(LargeurPlaces);
  for (std::size_t r = 0; r < YRangees.size(); ++r)
    g.hauteurs.push_back(r + 1 < YRangees.size() ? YRangees[r + 1] - YRangees[r] : HauteurDerniere);
  g.hauteurTitres = YRangees[0] - YTitres;
  return g;
}

}  // namespace

// With WA_DeleteOnClose, closing the window deletes the sheet together with its model and grid,
// which are its children.
TVisualisation::TVisualisation(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Visualisation"));
  setWindowTitle(tr("Visualisation"));
  setWindowIcon(iconeVue(QStringLiteral("visua")));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(policeFeuilleEquipe());
  panneau_ = panneauArgent(this, TailleDessin);
  creerEntete();
  // The model gets the room from the Nom column's left edge to the niv column's, less MargeNom.
  modele_ = new ModeleEquipe(
      XColonnes[ColonneEquipe::niv] - XColonnes[ColonneEquipe::Nom] - MargeNom, this);
  tableau_ = new TableauDessin(panneau_, modele_, gabaritEquipe());
  tableau_->setObjectName(QStringLiteral("Joueurs"));
  tableau_->setAccessibleName(QStringLiteral("Joueurs"));
  // The grid's top is placed at the titles' y, so its title band of 15 pixels ends where the first
  // row starts.
  tableau_->move(XColonnes[0], YTitres);
  tableau_->setColonneChoix(ColonneEquipe::Nom);
  tableau_->setColonneIndication(ColonneEquipe::Nom);
  // The grid counts rows from 0; NomClick and Transfert count them from 1.
  connect(tableau_, &TableauDessin::choisi, this, [this](int rangee) { NomClick(rangee + 1); });
  connect(tableau_, &TableauDessin::indicationRangee, this, &TVisualisation::messageEtat);
  BQuitter = bouton(panneau_, QStringLiteral("BQuitter"), tr("Quitter"), QRect(30, 416, 75, 25));
  connect(BQuitter, &QPushButton::clicked, this, &TVisualisation::BQuitterClick);
}

// The labels stand at fixed points of the design. Only the team name uses the sheet's title font
// in yellow, with a shadow; the three figures use the label font in black.
void TVisualisation::creerEntete() {
  const QFont f = policeEtiquette();
  NEquipe = etiquette(panneau_, QStringLiteral("NEquipe"), {44, 15}, tr("Equipe : "),
                      policeTitreFeuille(), Jaune);
  ombrer(NEquipe);
  EnCaisse = etiquette(panneau_, QStringLiteral("EnCaisse"), {44, 45}, tr("En Caisse : "), f, Noir);
  PV = etiquette(panneau_, QStringLiteral("PV"), {44, 60}, QStringLiteral("PV : "), f, Noir);
  PM = etiquette(panneau_, QStringLiteral("PM"), {45, 75}, QStringLiteral("PM : "), f, Noir);
}

// The team's name is converted from Windows-1252 before it is shown. The model is filled last,
// after the four labels.
void TVisualisation::Affiche(TEquipeIni equipe) {
  ecrire(NEquipe, (tr("Equipe : ") + depuis1252(equipe.NomEquipe.texte())).left(LongueurMax));
  ecrire(EnCaisse, tr("En Caisse : ") + entierVersTexte(equipe.EnCaisse));
  ecrire(PV, QStringLiteral("PV : ") + entierVersTexte(equipe.PV));
  ecrire(PM, QStringLiteral("PM : ") + entierVersTexte(equipe.PM));
  modele_->remplir(equipe);
}

// On the first call the model starts showing the line-up column, and the panel's minimum width
// grows by 26, to 584. Later calls only mark the names again.
void TVisualisation::marquerPlaces(const std::vector<std::string>& noms) {
  if (!modele_->placesMontrees()) {
    modele_->montrerPlaces();
    panneau_->setMinimumWidth(TailleDessin.width() + LargeurPlaces);
  }
  modele_->marquerPlaces(noms);
}

void TVisualisation::Transfert(int i) {
  // A row outside 1 to NbEffectif emits nothing and does nothing else.
  if (i < 1 || i > NbEffectif) return;
  emit joueurChoisi(modele_->joueur(i - 1));
}

// i is the grid's 0-based row plus one, so the model is marked at i − 1.
void TVisualisation::NomClick(int i) {
  garde(this, [&] { Transfert(i); });
  // Olive whatever the line-up entry made of him: the manager sees whom he
  // has already tried.
  modele_->marquer(i - 1);
}

// The document is closed through fermerDocument, run inside garde.
void TVisualisation::BQuitterClick() {
  garde(this, [this] { fermerDocument(this); });
}

// Gives 558 × 470, or 584 × 470 once the line-up column is shown.
QSize TVisualisation::sizeHint() const {
  return modele_->placesMontrees() ? TailleDessin + QSize(LargeurPlaces, 0) : TailleDessin;
}

}  // namespace zbk
