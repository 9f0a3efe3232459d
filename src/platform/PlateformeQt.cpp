/*
 * Implements the platform with Qt's own widgets: file dialogs, plain-text message boxes, a Oui/Non
 * question, a text prompt, a reused help window and a print preview. plateforme() hands out the
 * object a test installed when there is one, else a single PlateformeQt built on first use. Both
 * file dialogs go through preparerDialogue, which forces Qt's non-native dialog and converts the
 * program's bar-separated filters with filtreQt. The message boxes share boite.
 */
#include "PlateformeQt.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <utility>

namespace zbk {

namespace {

PlateformeQt& plateformeQt() {
  static PlateformeQt p;
  return p;
}

// Not owned; null means the Qt implementation is in use.
Plateforme* installee = nullptr;

// Blocks until the box is closed; the answer is ignored, as only OK is offered.
void boite(QWidget* parent, QMessageBox::Icon icone, const QString& texte) {
  QMessageBox b(icone, TitreApplication, texte, QMessageBox::Ok, parent);
  // Messages may quote what was typed or read from a file: never markup.
  b.setTextFormat(Qt::PlainText);
  b.exec();
}

// Qt's own dialog everywhere: a desktop's dialog may match the patterns with
// case (GTK lists lyon.zbki, not EQUIPE.ZBKI) and asks about replacing the
// name as typed, before the suffix is added ("j12" replaced j12.ord silently).
void preparerDialogue(QFileDialog& d, const QString& filtre) {
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setNameFilter(filtreQt(filtre));
}

}  // namespace

Plateforme& plateforme() {
  return installee ? *installee : plateformeQt();
}

Plateforme* installerPlateforme(Plateforme* p) {
  // Returns the object installed before, null when Qt's was in use, so a test can put it back.
  return std::exchange(installee, p);
}

// Takes the elements two by two and drops an odd last one. "Equipe Ini (*.zbki,
// *.zbi)|*.zbki;*.zbi" keeps "Equipe Ini" before " (", turns the patterns into "*.zbki *.zbi" and
// gives "Equipe Ini (*.zbki *.zbi)". Several entries are joined by ";;".
QString filtreQt(const QString& filtre) {
  const QStringList elements = filtre.split(QLatin1Char('|'));
  QStringList entrees;
  for (qsizetype i = 0; i + 1 < elements.size(); i += 2) {
    QString description = elements[i];
    const qsizetype parenthese = description.indexOf(QLatin1String(" ("));
    if (parenthese >= 0) description.truncate(parenthese);
    const QString motifs = elements[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(u' ');
    entrees << description + QLatin1String(" (") + motifs + QLatin1Char(')');
  }
  return entrees.join(QLatin1String(";;"));
}

QString PlateformeQt::demanderOuverture(QWidget* parent, const QString& filtre,
                                        const QString& dossierInitial) {
  QFileDialog d(parent);
  d.setAcceptMode(QFileDialog::AcceptOpen);
  d.setFileMode(QFileDialog::ExistingFile);
  preparerDialogue(d, filtre);
  // A missing initial folder is ignored, and the dialog keeps its own start.
  if (QDir(dossierInitial).exists()) d.setDirectory(dossierInitial);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  const QString nom = d.selectedFiles().constFirst();
  // Only on success: a cancelled dialog leaves the current folder alone.
  QDir::setCurrent(QFileInfo(nom).absolutePath());
  return nom;
}

std::optional<QString> PlateformeQt::demanderSauvegarde(QWidget* parent, const QString& filtre,
                                                        const QString& suffixe,
                                                        const QString& nomPropose) {
  QFileDialog d(parent);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  preparerDialogue(d, filtre);
  d.setDefaultSuffix(suffixe);
  if (!nomPropose.isEmpty()) {
    const QFileInfo propose(nomPropose);
    // The proposed name is selected even when its folder does not exist; the dialog then starts in
    // its default folder.
    if (QDir(propose.absolutePath()).exists()) d.setDirectory(propose.absolutePath());
    d.selectFile(propose.fileName());
  }
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return d.selectedFiles().constFirst();
}

void PlateformeQt::message(QWidget* parent, const QString& texte) {
  boite(parent, QMessageBox::NoIcon, texte);
}

void PlateformeQt::erreur(QWidget* parent, const QString& texte) {
  boite(parent, QMessageBox::Critical, texte + QLatin1Char('.'));
}

void PlateformeQt::erreurExacte(QWidget* parent, const QString& texte) {
  boite(parent, QMessageBox::Critical, texte);
}

int PlateformeQt::question(QWidget* parent, const QString& texte, int parDefaut) {
  QMessageBox b(QMessageBox::Question, TitreApplication, texte, QMessageBox::Yes | QMessageBox::No,
                parent);
  b.setTextFormat(Qt::PlainText);
  b.button(QMessageBox::Yes)->setText(QCoreApplication::translate("zbk::PlateformeQt", "Oui"));
  b.button(QMessageBox::No)->setText(QCoreApplication::translate("zbk::PlateformeQt", "Non"));
  // Any value other than mrOui makes Non the default.
  b.setDefaultButton(parDefaut == mrOui ? QMessageBox::Yes : QMessageBox::No);
  // Escape and the close box answer "Non".
  b.setEscapeButton(QMessageBox::No);
  // Every result but Yes, Escape included, reads as mrNon.
  return b.exec() == QMessageBox::Yes ? mrOui : mrNon;
}

std::optional<QString> PlateformeQt::demanderTexte(QWidget* parent, const QString& invite,
                                                   const QString& valeur) {
  QInputDialog d(parent);
  d.setWindowTitle(TitreApplication);
  d.setInputMode(QInputDialog::TextInput);
  d.setLabelText(invite);
  d.setTextValue(valeur);
  d.setOkButtonText(QStringLiteral("OK"));
  d.setCancelButtonText(QCoreApplication::translate("zbk::PlateformeQt", "Annuler"));
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.textValue();
}

int PlateformeQt::montrerModal(QDialog& fenetre) {
  return fenetre.exec();
}

// Tries the program's folder, then ../share/zoviv beside it, then zoviv under each generic data
// location in Qt's order. The first readable regular file wins, and an empty string means none was
// found.
QString cheminAide(const QString& fichier) {
  const QString dossierProgramme = QCoreApplication::applicationDirPath();
  QStringList dossiers{dossierProgramme, dossierProgramme + QLatin1String("/../share/zoviv")};
  for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    dossiers << d + QLatin1String("/zoviv");
  for (const QString& d : dossiers) {
    const QFileInfo f(QDir(d).filePath(fichier));
    if (f.isFile() && f.isReadable()) return f.absoluteFilePath();
  }
  return {};
}

bool PlateformeQt::aide(const QString& fichier, int contexte) {
  QFile f(cheminAide(fichier));
  // An empty name means cheminAide found nothing; the open is still checked, as the file may have
  // gone since.
  if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
  const QString html = QString::fromUtf8(f.readAll());
  // Kept across calls so that one window is reused. The QPointer turns null when WA_DeleteOnClose
  // deletes the closed window, and the next call then builds a fresh one.
  static QPointer<QTextBrowser> fenetre;
  if (!fenetre) {
    fenetre = new QTextBrowser;
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the frame ends the program, help open or not.
    fenetre->setAttribute(Qt::WA_QuitOnClose, false);
    fenetre->setWindowTitle(TitreApplication +
                            QCoreApplication::translate("zbk::PlateformeQt", " - Aide"));
    fenetre->setOpenExternalLinks(false);
    fenetre->resize(640, 560);
  }
  fenetre->setHtml(html);
  // Context 12 scrolls to the anchor named contexte-12 in the help page.
  fenetre->scrollToAnchor(QStringLiteral("contexte-%1").arg(contexte));
  fenetre->show();
  fenetre->raise();
  return true;
}

bool PlateformeQt::imprimer(QWidget* parent, const QString& titre, const Dessin& dessiner) {
  QPrinter imprimante(QPrinter::HighResolution);
  imprimante.setDocName(titre);
  imprimante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
  QPrintPreviewDialog apercu(&imprimante, parent);
  apercu.setWindowTitle(titre);
  // The lambda holds dessiner by reference, which stays valid because exec() below returns before
  // this call does; the preview asks for the drawing each time it needs it.
  QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, &apercu,
                   [&dessiner](QPrinter* p) { dessiner(*p); });
  return apercu.exec() == QDialog::Accepted;
}

}  // namespace zbk
