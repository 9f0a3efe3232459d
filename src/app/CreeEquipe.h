// The start-up question: enter a line-up for the team just opened?
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zbk {

class Tcreationequipe : public QDialog {
  Q_OBJECT
 public:
  explicit Tcreationequipe(QWidget* parent = nullptr);

  void BOuiClick() { done(6); }
  void BnonClick() { done(7); }
  // Closed any other way: cancel, taken like "NON".
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* Label1;
  QPushButton* BOui;
  QPushButton* Bnon;
};

}  // namespace zbk
