// The about box: the program's name, version and credits.
#pragma once

#include <QDialog>

class QPushButton;

namespace zbk {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  void OKButtonClick() { done(1); }
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPushButton* OKButton;
  bool dejaMontree_ = false;
};

}  // namespace zbk
