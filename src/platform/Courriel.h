// Sending an orders file to the game master with the desktop's mail program
// (xdg-email), the address asked once and remembered.
#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace zbk {

// How a launch ended: `echec` empty when it succeeded, else why it failed,
// in French. `sansFichier`: the mail program was reached, but only with the
// address and subject; the file is left to be attached by hand.
struct FinLancement {
  FinLancement(QString e = {}, bool s = false) : echec(std::move(e)), sansFichier(s) {}
  QString echec;
  bool sansFichier;
};

// Runs a program without waiting for it (a mail program may stay open);
// `fin` is called once it has ended.
class Lanceur {
 public:
  virtual ~Lanceur() = default;
  virtual void lancer(const QString& programme, const QStringList& arguments,
                      std::function<void(const FinLancement&)> fin) = 0;
};

// The one in use: the real one (QProcess, the program looked up on PATH)
// unless a test installed another.
Lanceur& lanceur();
// The real one of this system.
Lanceur& lanceurSysteme();
// Installs `l` (not owned) and returns the previous one; nullptr restores it.
Lanceur* installerLanceur(Lanceur* l);

inline const QString ProgrammeCourriel = QStringLiteral("xdg-email");

// --subject "Ordres <équipe>" --attach <file> <address>
QStringList argumentsCourriel(const QString& equipe, const QString& chemin, const QString& adresse);

// One plain address: user@domain, nothing that the mail program could take
// for an option or a second address.
bool adresseValide(const QString& adresse);
// The remembered address of the game master; empty the first time.
QString adresseMaitreDuJeu();
// Asks for the address, starting with the remembered one, until it is
// valid; remembers it. Nothing when cancelled.
std::optional<QString> demanderAdresse(QWidget* parent);

// Sends the orders file `chemin` (its team's name read from it). The
// address is asked when `modifierAdresse` is set or none is remembered.
// When the mail program is missing or fails, a message says so and the
// file's full path is put on the clipboard; once it has started it, the
// frame's status bar says to whom. When the mail program could not take the
// file itself, the path is put on the clipboard and the status bar says so.
// Throws ErreurES when the file cannot be read.
void envoyerOrdres(QWidget* parent, const QString& chemin, bool modifierAdresse);

// After orders were saved under `chemin`: noted among the recent files,
// their folder kept for the orders' open dialog, the path told in the
// frame's status bar, and the question "Envoyer
// ces ordres par e-mail ?" (default "Non"). A failure to send is shown; it
// never undoes the save.
void ordresEnregistres(QWidget* parent, const QString& chemin);

}  // namespace zbk
