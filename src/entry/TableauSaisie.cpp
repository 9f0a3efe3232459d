/*
 * Fills a table of NbTitulaires rows plus one for the taker, four columns wide, with no editing in
 * place. The constructor turns each change of current row into ligneChoisie, except while afficher
 * refills the table under remplissage_, because afficher moves the current cell itself. afficher
 * writes texts and fonts only where they differ; cellule creates missing items on demand. Enter is
 * taken before the table handles it.
 */
#include "TableauSaisie.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/Texte.h"
#include "rules/ModeleSaisie.h"

namespace zbk {

TableauSaisie::TableauSaisie(QWidget* parent) : QTableWidget(NbTitulaires + 1, 4, parent) {
  setObjectName(QStringLiteral("TableauEquipe"));
  setHorizontalHeaderLabels({tr("N°"), tr("Pos"), tr("Nom"), tr("Niveau")});
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(20);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab goes on to the next control: moving inside the board is a step.
  setTabKeyNavigation(false);
  const int largeurs[] = {30, 36, 170, 50};
  for (int c = 0; c < 4; ++c) setColumnWidth(c, largeurs[c]);
  horizontalHeader()->setStretchLastSection(true);
  connect(this, &QTableWidget::currentCellChanged, this, [this](int ligne, int, int ancienne, int) {
    // Row 0 is slot 1, so the taker's row NbTitulaires gives NbTitulaires + 1. A row of -1 (no
    // current cell) asks for nothing, and neither does a move within one row.
    if (!remplissage_ && ligne != ancienne && ligne >= 0) emit ligneChoisie(ligne + 1);
  });
}

// Items are made on first use: selectable, but never editable.
QTableWidgetItem* TableauSaisie::cellule(int ligne, int colonne) {
  QTableWidgetItem* c = item(ligne, colonne);
  if (!c) {
    c = new QTableWidgetItem;
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(ligne, colonne, c);
  }
  return c;
}

// Eleven rows and the taker, as the record holds them.
void TableauSaisie::afficher(const ModeleSaisie& modele) {
  const EtatSaisie& etat = modele.etat();
  remplissage_ = true;
  const bool joueurs = etat.etape == EtapeSaisie::Joueurs;
  // Outside the player step, the taker's row is the current one. At player 4 it is row 3.
  const int courante = joueurs ? etat.numero - 1 : NbTitulaires;
  for (int i = 0; i <= NbTitulaires; ++i) {
    const bool tireur = i == NbTitulaires;
    const TJoueur& j = tireur ? etat.equipe.TireurPeno : etat.equipe.Joueur[std::size_t(i)];
    const bool place = !j.Nom.vide();
    const QString textes[] = {tireur ? tr("Pen.") : QString::number(i + 1),
                              place && !tireur ? depuis1252(j.Pos.texte()) : QString(),
                              depuis1252(j.Nom.texte()),
                              place && !tireur ? entierVersTexte(j.Niv) : QString()};
    for (int c = 0; c < 4; ++c) {
      QTableWidgetItem* cel = cellule(i, c);
      // Setting only changed values leaves items that already show the right text or font
      // untouched.
      if (cel->text() != textes[c]) cel->setText(textes[c]);
      QFont f = font();
      f.setBold(i == courante);
      if (cel->font() != f) cel->setFont(f);
    }
  }
  setCurrentCell(courante, 2);
  remplissage_ = false;
}

void TableauSaisie::keyPressEvent(QKeyEvent* evenement) {
  if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
    emit retourSaisie();
    return;
  }
  QTableWidget::keyPressEvent(evenement);
}

}  // namespace zbk
