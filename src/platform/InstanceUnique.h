// One program per user session: a second start hands its files to the
// program already running, over a local socket in the user's runtime folder.
// Both ends work before any QApplication exists: a start that hands over
// never builds a GUI.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

namespace zbk::instance {
class Guichet;
}

namespace zbk {

class InstanceUnique : public QObject {
  Q_OBJECT
 public:
  explicit InstanceUnique(QObject* parent = nullptr);
  ~InstanceUnique() override;

  // The socket: "<runtime folder>/<application id>.instance".
  static QString nomSocket();

  // Hands `fichiers` to the running program and returns true once it has
  // received them. False when none runs (a socket left by a crashed one is
  // then removed) and this object now serves as the instance; false too when
  // no instance could be set up (the program then runs on its own).
  bool confierOuDevenir(const QStringList& fichiers);
  bool estInstance() const;
  // A program was listening but did not answer in time (stopped, hung):
  // this one runs on its own.
  bool autreMuet() const { return autreMuet_; }

 signals:
  // Files handed over by another start (maybe none: then only show the frame).
  void fichiersRecus(const QStringList& fichiers);

 private:
  std::unique_ptr<instance::Guichet> guichet_;
  bool autreMuet_ = false;
};

// File arguments made absolute against the folder they were given in, so
// that the running program, started elsewhere, finds the same files.
QStringList cheminsAbsolus(const QStringList& arguments);

}  // namespace zbk
