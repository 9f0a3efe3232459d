/*
 * Sends a saved orders file to the game master through an external mail program, run by a
 * replaceable Lanceur. envoyerOrdres reads the team name from the file for the subject. It uses
 * the remembered address, or asks for one until it passes adresseValide, then launches the
 * program. The callback reports the outcome later: a failure by a message, success or the file
 * left to attach in the frame's status bar, with the path on the clipboard whenever the user must
 * attach it by hand. ordresEnregistres follows a save and offers the sending.
 */
#include "Courriel.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QWidget>
#include <utility>

#include "Dossiers.h"
#include "FichiersRecents.h"
#include "Garde.h"
#include "NomSysteme.h"
#include "Plateforme.h"
#include "Reglages.h"
#include "Texte.h"
#include "brut/Valeurs.h"
#include "formats/Chargeur.h"

namespace zbk {

namespace {

const QString CleAdresse = QStringLiteral("courriel/maitreDuJeu");

// Not owned; null means the system's launcher is in use.
Lanceur* installe = nullptr;

// A Latin-1 name is shown and copied as it reads: as text, its bytes would
// turn into replacement marks.
void signalerEchec(QWidget* parent, const QString& cheminSysteme, const QString& echec) {
  const QString chemin = nomLisible(cheminSysteme);
  // The path is on the clipboard before the message appears, ready while the user reads it.
  QGuiApplication::clipboard()->setText(chemin);
  plateforme().message(
      parent, QCoreApplication::translate("zbk::Courriel",
                                          "Les ordres n'ont pas pu être envoyés par e-mail : %1.\n"
                                          "Le chemin du fichier est copié dans le "
                                          "presse-papiers, pour le joindre à un "
                                          "message :\n%2")
                  .arg(echec, chemin));
}

// The message is open without the file: its path on the clipboard, to
// attach it.
void signalerSansFichier(QStatusBar* barre, const QString& cheminSysteme, const QString& adresse) {
  const QString chemin = nomLisible(cheminSysteme);
  QGuiApplication::clipboard()->setText(chemin);
  if (barre)
    barre->showMessage(
        QCoreApplication::translate("zbk::Courriel",
                                    "Message préparé pour %1 : joignez-y les ordres, dont le "
                                    "chemin est copié dans le presse-papiers (%2)")
            .arg(adresse, chemin));
}

QString nomEquipe(const QString& chemin) {
  TEquipeMatch ordres{};
  LitEquipeMatch(cheminSysteme(chemin), ordres);
  // The team name is stored in the file as Windows-1252 bytes and converted to text here.
  return depuis1252(ordres.NomEquipe.texte());
}

// The frame's status bar of that window, taken while the window is still
// inside it.
QPointer<QStatusBar> barreEtat(QWidget* fenetre) {
  // Only a top-level QMainWindow has a status bar; any other window, or none, gives null.
  auto* cadre = fenetre ? qobject_cast<QMainWindow*>(fenetre->window()) : nullptr;
  return cadre ? cadre->statusBar() : nullptr;
}

}  // namespace

Lanceur& lanceur() {
  return installe ? *installe : lanceurSysteme();
}

Lanceur* installerLanceur(Lanceur* l) {
  // Returns the previous launcher so a test can put it back; nullptr makes lanceur() fall back to
  // the system's.
  return std::exchange(installe, l);
}

QStringList argumentsCourriel(const QString& equipe, const QString& chemin,
                              const QString& adresse) {
  // A team name is the team file's: a line break in it would reach the mail
  // program as a second header line.
  const QString sujet = QString::fromStdString(
      valeurs::sansControles(QStringLiteral("Ordres %1").arg(equipe).toStdString()));
  // The address goes last, after the options; the subject is trimmed after its control characters
  // are removed.
  return {QStringLiteral("--subject"), sujet.trimmed(), QStringLiteral("--attach"), chemin,
          adresse};
}

bool adresseValide(const QString& adresse) {
  // The first character cannot be '-', so the address is never read as an option. No spaces,
  // brackets, commas, semicolons, colons, quotes or backslashes may appear, and exactly one '@'
  // must have text on both sides: "a@b" passes, while "-a@b" and "a@b,c@d" fail.
  static const QRegularExpression forme(
      QStringLiteral(R"(^[^\s@<>,;:"'()\[\]\\-][^\s@<>,;:"'()\[\]\\]*@[^\s@<>,;:"'()\[\]\\]+$)"));
  return forme.match(adresse).hasMatch();
}

QString adresseMaitreDuJeu() {
  // A missing key reads as an empty string, which fails adresseValide, so the first send asks for
  // an address.
  return QString::fromStdString(
      valeurs::adresse(reglages()->value(CleAdresse).toString().toStdString()));
}

std::optional<QString> demanderAdresse(QWidget* parent) {
  QString adresse = adresseMaitreDuJeu();
  for (;;) {
    const std::optional<QString> tape = plateforme().demanderTexte(
        parent, QCoreApplication::translate("zbk::Courriel", "Adresse e-mail du maître du jeu :"),
        adresse);
    if (!tape) return std::nullopt;
    // Each retry starts from what was typed, so the user corrects it rather than typing it again;
    // only cancelling leaves the loop.
    adresse = tape->trimmed();
    if (adresseValide(adresse)) break;
    plateforme().message(
        parent,
        QCoreApplication::translate("zbk::Courriel", "Adresse e-mail invalide : %1").arg(adresse));
  }
  // Only an address that passed the check is stored.
  reglages()->setValue(CleAdresse, adresse);
  return adresse;
}

void envoyerOrdres(QWidget* parent, const QString& chemin, bool modifierAdresse) {
  // An absolute path names the same file in the arguments, the clipboard and the messages,
  // whatever the current folder.
  const QString fichier = QFileInfo(chemin).absoluteFilePath();
  const QString equipe = nomEquipe(fichier);
  std::optional<QString> adresse = adresseMaitreDuJeu();
  if (modifierAdresse || !adresseValide(*adresse)) adresse = demanderAdresse(parent);
  if (!adresse) return;
  // The message comes after the program has ended; the window that asked
  // may have closed meanwhile.
  QPointer<QWidget> fenetre(parent);
  // The status bar is taken now, while the window is still inside the frame; if the bar goes away
  // before the callback runs, the QPointer turns null.
  const QPointer<QStatusBar> barre = barreEtat(parent);
  lanceur().lancer(
      ProgrammeCourriel, argumentsCourriel(equipe, fichier, *adresse),
      [fenetre, barre, fichier, a = *adresse](const FinLancement& fin) {
        // A failure outweighs sansFichier, and a success message is shown only when a status bar
        // is still there.
        if (!fin.echec.isEmpty())
          signalerEchec(fenetre.data(), fichier, fin.echec);
        else if (fin.sansFichier)
          signalerSansFichier(barre, fichier, a);
        else if (barre)
          barre->showMessage(QCoreApplication::translate(
                                 "zbk::Courriel", "Ordres confiés au logiciel de courrier pour %1")
                                 .arg(a));
      });
}

void ordresEnregistres(QWidget* parent, const QString& chemin) {
  noterFichierRecent(chemin);
  noterDossier(Genre::EquipeMatch, chemin);
  if (const QPointer<QStatusBar> barre = barreEtat(parent))
    barre->showMessage(QCoreApplication::translate("zbk::Courriel", "Ordres enregistrés : %1")
                           .arg(nomLisible(chemin)));
  // The default answer is "Non". Sending happens only on "Oui" and runs through garde, so a
  // failure to send does not undo the save already done.
  if (plateforme().question(
          parent, QCoreApplication::translate("zbk::Courriel", "Envoyer ces ordres par e-mail ?"),
          mrNon) == mrOui)
    garde(parent, [&] { envoyerOrdres(parent, chemin, false); });
}

}  // namespace zbk
