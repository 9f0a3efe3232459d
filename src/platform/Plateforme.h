// What the program needs of the windowing system beyond its own windows:
// dialogs, message boxes, modal showing, the help viewer. The real
// implementation talks to Qt; tests install a scripted double.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace zbk {

// Modal results.
enum ResultatModal { mrAucun = 0, mrOk = 1, mrAnnuler = 2, mrOui = 6, mrNon = 7 };

inline const QString TitreApplication = QStringLiteral("Zembak Arena Util");

class Plateforme {
 public:
  virtual ~Plateforme() = default;

  // Filter: description|pattern pairs separated by bars. Returns the chosen
  // full name, or empty when cancelled. The chosen file's folder becomes the
  // current folder.
  virtual QString demanderOuverture(QWidget* parent, const QString& filtre,
                                    const QString& dossierInitial) = 0;
  // The default suffix is added to a typed name that has none. Asks before
  // replacing an existing file. `nomPropose` is the full path the dialog
  // starts with (its folder and its name); empty proposes nothing.
  virtual std::optional<QString> demanderSauvegarde(QWidget* parent, const QString& filtre,
                                                    const QString& suffixe,
                                                    const QString& nomPropose) = 0;
  // The text, an OK button, no icon, titled with the application title.
  virtual void message(QWidget* parent, const QString& texte) = 0;
  // The message followed by a full stop, the error icon, an OK button.
  virtual void erreur(QWidget* parent, const QString& texte) = 0;
  // The error box showing exactly `texte`, which already has its full stops
  // (a message with a second line naming a file).
  virtual void erreurExacte(QWidget* parent, const QString& texte) { erreur(parent, texte); }
  // A question answered "Oui" or "Non": returns mrOui or mrNon. `parDefaut`
  // (mrOui or mrNon) is the answer Enter gives.
  virtual int question(QWidget* parent, const QString& texte, int parDefaut) = 0;
  // One line to type, starting with `valeur`; nothing when cancelled.
  virtual std::optional<QString> demanderTexte(QWidget* parent, const QString& invite,
                                               const QString& valeur) = 0;
  // Shows a window modally and returns its modal result (1, 2, 6, 7).
  virtual int montrerModal(QDialog& fenetre) = 0;
  // Shows the topic of the help file; false when the viewer refuses.
  virtual bool aide(const QString& fichier, int contexte) = 0;
  // Qt's print preview of a document named `titre`, A4 portrait, whose print
  // button opens Qt's print dialog. `dessiner` draws the document on the
  // printer each time the preview or the printing needs it, from the first
  // page. False when nothing was printed.
  using Dessin = std::function<void(QPagedPaintDevice&)>;
  virtual bool imprimer(QWidget* parent, const QString& titre, const Dessin& dessiner) = 0;
};

// The platform in use: the Qt one unless a test installed another.
Plateforme& plateforme();
// Installs `p` (not owned) and returns the previous one; nullptr restores Qt's.
Plateforme* installerPlateforme(Plateforme* p);

}  // namespace zbk
