// Sharing the active document: printed, kept as a PDF (a team sheet, a
// match-team sheet or a report), or as CSV for a spreadsheet (the sheets).
// Each command is off while the active document cannot be shared so.
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfWriter>

#include "formats/Ecriture.h"
#include "platform/NomSysteme.h"
#include "platform/Plateforme.h"
#include "views/Impression.h"
#include "zbkprinc.h"

namespace zbk {

namespace {

// Name of the widget property that holds the document's file path, set by noterCheminDocument and
// read by nomPropose.
const char* const ProprieteChemin = "cheminDocument";
// Name of the widget property that holds a sheet's CSV bytes; feuilleCsv only checks that it is
// present.
const char* const ProprieteCsv = "csvDocument";

// The document's own file with another extension, where the save dialog
// starts; empty when the window has no file.
QString nomPropose(const QWidget& document, const QString& extension) {
  // Example: "/x/equipe.ini" with "pdf" gives "/x/equipe.pdf"; completeBaseName drops only the
  // last suffix, so "a.b.ini" gives "a.b.pdf".
  const QString chemin = document.property(ProprieteChemin).toString();
  if (chemin.isEmpty()) return {};
  const QFileInfo f(chemin);
  return f.dir().filePath(f.completeBaseName() + QLatin1Char('.') + extension);
}

void ecrire(const QString& chemin, const QByteArray& octets) {
  // Gives the bytes to ecrireFichierAtomique under the path as cheminSysteme converts it.
  ecrireFichierAtomique(cheminSysteme(chemin),
                        reinterpret_cast<const unsigned char*>(octets.data()),
                        std::size_t(octets.size()));
}

}  // namespace

void noterCheminDocument(QWidget& document, const QString& chemin) {
  document.setProperty(ProprieteChemin, chemin);
}

void noterCsv(QWidget& document, const std::string& csv) {
  // Even an empty CSV string leaves a valid property, so the CSV export is still offered for that
  // document.
  document.setProperty(ProprieteCsv, QByteArray::fromStdString(csv));
}

QWidget* Tfenzbk::documentPartage() const {
  // Null when no document window is active, or when vues::imprimable turns down its widget.
  QMdiSubWindow* f = zone_->currentSubWindow();
  QWidget* document = f ? f->widget() : nullptr;
  return vues::imprimable(document) ? document : nullptr;
}

QWidget* Tfenzbk::feuilleCsv() const {
  QWidget* document = documentPartage();
  // Only documents that can be shared and that hold a CSV property are returned.
  return document && document->property(ProprieteCsv).isValid() ? document : nullptr;
}

void Tfenzbk::majCommandesPartage() {
  // Runs at construction and on each subwindow activation, so the three commands follow the active
  // document.
  const bool actif = documentPartage() != nullptr;
  for (const char* nom : {"Imprimer1", "ExporterPDF1"})
    commandeNommee(QLatin1String(nom))->setEnabled(actif);
  commandeNommee(QStringLiteral("ExporterCSV1"))->setEnabled(feuilleCsv() != nullptr);
}

void Tfenzbk::Imprimer1Click() {
  QWidget* document = documentPartage();
  if (!document) return;
  // The platform supplies the paged device; the document paints itself into it through
  // vues::imprimer.
  plateforme().imprimer(this, document->windowTitle(),
                        [document](QPagedPaintDevice& pages) { vues::imprimer(*document, pages); });
}

void Tfenzbk::ExporterPDF1Click() {
  QWidget* document = documentPartage();
  if (!document) return;
  const std::optional<QString> chemin =
      plateforme().demanderSauvegarde(this, tr("Document PDF (*.pdf)|*.pdf"), QStringLiteral("pdf"),
                                      nomPropose(*document, QStringLiteral("pdf")));
  if (!chemin) return;
  // The PDF is built in memory first and written to the file only once it is complete.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    // Scoped so that the writer is destroyed, closing the PDF, before the buffer's bytes are read
    // below.
    QPdfWriter pages(&pdf);
    pages.setTitle(document->windowTitle());
    pages.setCreator(QStringLiteral("zoviv"));
    vues::miseEnPage(pages);
    vues::imprimer(*document, pages);
  }
  surFichier(*chemin, [&] { ecrire(*chemin, pdf.data()); });
}

void Tfenzbk::ExporterCSV1Click() {
  QWidget* feuille = feuilleCsv();
  if (!feuille) return;
  const std::optional<QString> chemin =
      plateforme().demanderSauvegarde(this, tr("Fichier CSV (*.csv)|*.csv"), QStringLiteral("csv"),
                                      nomPropose(*feuille, QStringLiteral("csv")));
  // The stored bytes are written as they are, with no conversion.
  if (chemin)
    surFichier(*chemin, [&] { ecrire(*chemin, feuille->property(ProprieteCsv).toByteArray()); });
}

}  // namespace zbk
