// The match report view: a report's text, read-only, in a fixed-pitch font.
#pragma once

#include <QWidget>
#include <cstddef>

#include "formats/CompteRendu.h"

class QPlainTextEdit;

namespace zbk {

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

 private:
  QPlainTextEdit* Memo = nullptr;
};

}  // namespace zbk
