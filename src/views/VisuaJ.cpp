#include "VisuaJ.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ModeleJournee.h"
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

// The client area of the designed 373 × 418 window, grown by a row for the
// buttons that act on the orders file, below everything the design places.
constexpr QSize TailleDessin(365, 391 + 36);
constexpr int LongueurMax = 255;
// The line-up: titles at y 55, rows at these y, columns at these x.
constexpr int YTitres = 55;
constexpr std::array<int, ModeleJournee::NbRangees> YRangees{73,  88,  103, 117, 132, 147,
                                                             162, 177, 191, 206, 221};
constexpr std::array<int, ColonneJournee::Nombre> XColonnes{27, 93, 220};
// The last column of each table runs to the window's edge: a long number
// stays whole, as a label of it would.
constexpr int HauteurRangee = 15;
// The grid: its column heads at y 283 and x of XTetes, its cells' rows at
// these y and their numbers centred on XCellules plus half a digit.
constexpr int YTetes = 283;
constexpr std::array<int, NbLignes> XTetes{65, 92, 119, 146, 173};
constexpr std::array<int, NbLignes> XCellules{69, 96, 125, 153, 177};
constexpr std::array<int, RangRepartition::Nombre> YCellules{298, 315, 333, 350, 373};
// Row heads end here, left of the grid, unless the widest would then start
// off the window.
constexpr int DroiteTetesRang = 51;
constexpr int MargeGauche = 2;

Gabarit gabaritEquipe() {
  Gabarit g;
  for (std::size_t c = 0; c < XColonnes.size(); ++c)
    g.largeurs.push_back(c + 1 < XColonnes.size() ? XColonnes[c + 1] - XColonnes[c]
                                                  : TailleDessin.width() - XColonnes[c]);
  for (std::size_t r = 0; r < YRangees.size(); ++r)
    g.hauteurs.push_back(r + 1 < YRangees.size() ? YRangees[r + 1] - YRangees[r] : HauteurRangee);
  g.hauteurTitres = YRangees[0] - YTitres;
  return g;
}

Gabarit gabaritGrille() {
  Gabarit g;
  for (std::size_t l = 0; l < XTetes.size(); ++l)
    g.largeurs.push_back((l + 1 < XTetes.size() ? XTetes[l + 1] : TailleDessin.width()) -
                         XTetes[l]);
  for (std::size_t r = 0; r < YCellules.size(); ++r)
    g.hauteurs.push_back(r + 1 < YCellules.size() ? YCellules[r + 1] - YCellules[r]
                                                  : HauteurRangee + 2);
  g.hauteurTitres = YCellules[0] - YTetes;
  g.largeurTetes = XTetes[0];
  return g;
}

}  // namespace

TVisuaJournee::TVisuaJournee(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VisuaJournee"));
  setWindowTitle(tr("Equipe Match"));
  setWindowIcon(iconeVue(QStringLiteral("VisuaJ")));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(policeFeuilleJournee());
  panneau_ = panneauArgent(this, TailleDessin);
  creerEquipe();
  creerGrille();
  Button1 = bouton(panneau_, QStringLiteral("Button1"), tr("Quitter"), QRect(212, 361, 49, 25));
  connect(Button1, &QPushButton::clicked, this, &TVisuaJournee::Button1Click);
  Modifier = bouton(panneau_, QStringLiteral("Modifier"), tr("Modifier"), QRect(33, 396, 75, 25));
  Envoyer = bouton(panneau_, QStringLiteral("Envoyer"), tr("Envoyer par e-mail"),
                   QRect(116, 396, 145, 25));
  connect(Modifier, &QPushButton::clicked, this, [this] { emit modifierDemande(chemin_); });
  connect(Envoyer, &QPushButton::clicked, this, [this] { emit envoiDemande(chemin_); });
}

void TVisuaJournee::creerEquipe() {
  NEquipe = etiquette(panneau_, QStringLiteral("NEquipe"), {33, 17}, tr("Equipe : "),
                      policeTitreFeuille(), Jaune);
  ombrer(NEquipe);
  modeleEquipe_ = new ModeleJournee(
      XColonnes[ColonneJournee::Niv] - XColonnes[ColonneJournee::Nom] - MargeNom, this);
  equipe_ = new TableauDessin(panneau_, modeleEquipe_, gabaritEquipe());
  equipe_->setObjectName(QStringLiteral("Equipe"));
  equipe_->setAccessibleName(QStringLiteral("Equipe"));
  equipe_->move(XColonnes[0], YTitres);
  NPeno = etiquette(panneau_, QStringLiteral("NPeno"), {100, 247}, tr("Tireur De Pénalty"), font(),
                    Noir);
  NZHJ = etiquette(panneau_, QStringLiteral("NZHJ"), {227, 326}, tr("Zone HJ"), font(), Noir);
}

void TVisuaJournee::creerGrille() {
  etiquette(panneau_, QStringLiteral("NTotal"), {54, 264}, tr("Répartition des Points"),
            policeRepartition(), Bleu);
  modeleRepartition_ = new ModeleRepartition(this);
  const Gabarit g = gabaritGrille();
  const int demiZero =
      QFontMetrics(ModeleRepartition::policeGrille()).horizontalAdvance(QLatin1Char('0')) / 2;
  std::array<int, NbLignes> centres{};
  for (int l = 0; l < NbLignes; ++l) centres[l] = XCellules[l] + demiZero - XTetes[l];
  int droite = DroiteTetesRang;
  const QFontMetrics mesure(font());
  for (int rang = 0; rang < RangRepartition::Nombre; ++rang)
    droite = std::max(
        droite,
        MargeGauche +
            mesure.horizontalAdvance(
                modeleRepartition_->headerData(rang, Qt::Vertical, Qt::DisplayRole).toString()));
  modeleRepartition_->placer(centres, droite, g.largeurTetes);
  repartition_ = new TableauDessin(panneau_, modeleRepartition_, g);
  repartition_->setObjectName(QStringLiteral("Repartition"));
  repartition_->setAccessibleName(tr("Répartition des Points"));
  repartition_->move(0, YTetes);
}

void TVisuaJournee::Affiche(TEquipeMatch equipe) {
  // Shown again after the file was saved over: the caption starts afresh.
  ecrire(NEquipe, tr("Equipe : ") + depuis1252(equipe.NomEquipe.texte()));
  modeleEquipe_->remplir(equipe);
  ecrire(NPeno, (tr("Penalty : ") + depuis1252(equipe.TireurPeno.Nom.texte())).left(LongueurMax));
  ecrire(NZHJ, equipe.JoueHJ == 1 ? tr("Joue le HJ") : tr("Ne joue pas le HJ"));
  modeleRepartition_->remplir(repartir(equipe));
}

void TVisuaJournee::Button1Click() {
  garde(this, [this] { fermerDocument(this); });
}

QSize TVisuaJournee::sizeHint() const {
  return TailleDessin;
}

}  // namespace zbk
