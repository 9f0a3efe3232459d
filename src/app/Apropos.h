// The about box: the program's name, version and credits.
#pragma once

#include <QDialog>

#include "platform/Plateforme.h"

class QPushButton;

namespace zbk {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  void OKButtonClick() { done(mrOk); }
  void reject() override { done(mrAnnuler); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* OKButton;
  bool dejaMontree_ = false;
};

}  // namespace zbk
