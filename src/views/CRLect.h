// The match report view: a report's text, read-only, in a fixed-pitch font.
#pragma once

#include <QWidget>
#include <cstddef>

#include "formats/CompteRendu.h"

class QPlainTextEdit;

namespace zbk {

namespace vues {
class BarreRecherche;
}

class TCR : public QWidget {
  Q_OBJECT

 public:
  // The largest report shown (16 MiB): a larger one is not read at all.
  static constexpr std::size_t Capacite = CapaciteCompteRendu;

  explicit TCR(QWidget* parent = nullptr);

  // Shows the report at `chemin` (a full path), read-only, when its name ends
  // in "cr" in either case; any other name loads nothing. Throws Erreur when
  // the file cannot be read or is too large; the window then stays as it was.
  void Charge(const QString& chemin);

  // A new document window opens at the design size.
  QSize sizeHint() const override;

  // The find bar (Ctrl+F, F3, Shift+F3).
  vues::BarreRecherche* barreRecherche() const { return barre_; }

  // The text's height in pixels: Ctrl++, Ctrl+- and Ctrl+0 change it, and
  // the next report windows open with it, in this run and the next ones.
  static constexpr int TailleParDefaut = 11;
  int taillePolice() const;
  void changerTaille(int pixels);

 private:
  void creerCommandes();

  QPlainTextEdit* Memo = nullptr;
  vues::BarreRecherche* barre_ = nullptr;
};

}  // namespace zbk
