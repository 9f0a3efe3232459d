// The start-up question: enter a line-up for the team just opened?
#pragma once

#include <QDialog>

#include "platform/Plateforme.h"

class QLabel;
class QPushButton;

namespace zbk {

class Tcreationequipe : public QDialog {
  Q_OBJECT
 public:
  explicit Tcreationequipe(QWidget* parent = nullptr);

  void BOuiClick() { done(mrOui); }
  void BnonClick() { done(mrNon); }
  // Closed any other way: cancel, taken like "NON".
  void reject() override { done(mrAnnuler); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* Label1;
  QPushButton* BOui;
  QPushButton* Bnon;
};

}  // namespace zbk
