/*
 * Turns argv into QStrings and reads them into a `LigneCommande`: the files in order, the
 * new-window flag, and at most one request among help, version and unknown option.
 * `repondreSansFenetre` then writes the usage, the version or the error on the given streams and
 * returns the exit status. It returns nothing when the window program is to start.
 */
#include "LigneCommande.h"

#include <ostream>

#include "platform/NomSysteme.h"
#include "zbk/Version.h"

namespace zbk {

namespace {

// Matches the context given to each QT_TRANSLATE_NOOP here, so `texteEn` finds the translations.
constexpr const char* Contexte = "zbk::LigneCommande";

const char* const TexteAide = QT_TRANSLATE_NOOP(
    "zbk::LigneCommande",
    "Usage : zoviv [--nouvelle-fenetre] [FICHIER...]\n"
    "Ouvre chaque FICHIER dans sa fenêtre : fichier d'équipe (.zbki, .zbi),\n"
    "fichier d'ordres (.ord, .zbk) ou compte rendu de match (.cr).\n"
    "Si zoviv tourne déjà, les fichiers lui sont passés et il passe au premier plan.\n"
    "\n"
    "  --nouvelle-fenetre  démarre un programme séparé même si zoviv tourne déjà.\n"
    "  -h, --help          affiche cette aide.\n"
    "  -v, --version       affiche la version.\n"
    "  --                  les arguments suivants sont des noms de fichiers.\n"
    "Un argument est pris pour un nom de fichier quand un fichier de ce nom existe.\n"
    "\n"
    "Statut : 0 fin normale, 1 aucun affichage graphique ou sortie impossible à\n"
    "écrire, 2 ligne de commande incorrecte.\n");

// A lone "-" is not an option, so it is taken as a file name.
bool ressembleAUneOption(const QString& argument) {
  return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

std::string texte(Langue langue, const char* source) {
  return texteEn(langue, Contexte, source).toStdString();
}

// What could not be written (a full disk, a closed pipe) is not a success.
int ecrit(std::ostream& sortie, std::ostream& erreurs, Langue langue) {
  // Tested after the flush: a failed write leaves the stream failed, and the status becomes 1.
  if (sortie) return 0;
  erreurs << texte(langue, QT_TRANSLATE_NOOP("zbk::LigneCommande",
                                             "zoviv : écriture impossible sur la sortie"))
          << '\n'
          << std::flush;
  return StatutEcritureImpossible;
}

}  // namespace

QStringList argumentsDuSysteme(int argc, const char* const* argv) {
  QStringList arguments;
  // Starts at 1 to skip the program's own name.
  for (int i = 1; i < argc; ++i) arguments << nomDepuisSysteme(QByteArray(argv[i]));
  return arguments;
}

LigneCommande lireLigneCommande(const QStringList& arguments,
                                const std::function<bool(const QString&)>& existe) {
  // Without an injected test, existence is checked on the real file system.
  const auto existant = [&](const QString& nom) {
    return existe ? existe(nom) : existeSurSysteme(nom);
  };
  LigneCommande ligne;
  // With several arguments, "Mes" and "Equipes.zbki" naming the existing file "Mes Equipes.zbki"
  // makes every argument a file, and no option is read.
  if (arguments.size() > 1 && existant(arguments.join(QLatin1Char(' ')))) {
    ligne.fichiers = arguments;
    return ligne;
  }
  bool finDesOptions = false;
  for (const QString& a : arguments) {
    // An existing file named "-v" opens rather than asking for the version.
    if (finDesOptions || !ressembleAUneOption(a) || existant(a)) {
      ligne.fichiers << a;
    } else if (a == QLatin1String("--")) {
      finDesOptions = true;
    } else if (a == QLatin1String("--nouvelle-fenetre")) {
      ligne.nouvelleFenetre = true;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      // The first of help and version wins: "-v -h" gives Version.
      if (ligne.demande == Demande::Ouvrir) ligne.demande = Demande::Aide;
    } else if (a == QLatin1String("--version") || a == QLatin1String("-v")) {
      if (ligne.demande == Demande::Ouvrir) ligne.demande = Demande::Version;
    } else if (ligne.optionInconnue.isEmpty()) {
      // A line with a mistake is not half obeyed: the mistake wins.
      ligne.optionInconnue = a;
    }
  }
  // An unknown option overrides help and version, and only the first one is reported.
  if (!ligne.optionInconnue.isEmpty()) ligne.demande = Demande::OptionInconnue;
  return ligne;
}

std::optional<int> repondreSansFenetre(const LigneCommande& ligne, std::ostream& sortie,
                                       std::ostream& erreurs, Langue langue) {
  switch (ligne.demande) {
    case Demande::Ouvrir: return std::nullopt;
    case Demande::Aide:
      sortie << texte(langue, TexteAide) << std::flush;
      return ecrit(sortie, erreurs, langue);
    case Demande::Version:
      // endl flushes, so the check below sees any write failure.
      sortie << "zoviv " << VersionProgramme << std::endl;
      return ecrit(sortie, erreurs, langue);
    case Demande::OptionInconnue:
      // The option with the bytes it was given.
      erreurs << texte(langue,
                       QT_TRANSLATE_NOOP("zbk::LigneCommande", "zoviv : option inconnue : "))
              << nomVersSysteme(ligne.optionInconnue).toStdString() << '\n'
              << texte(langue, QT_TRANSLATE_NOOP("zbk::LigneCommande",
                                                 "Essayez « zoviv --help » pour la liste des "
                                                 "options."))
              << '\n'
              << std::flush;
      return StatutLigneIncorrecte;
  }
  // Reached only by a value outside the four enumerators.
  return std::nullopt;
}

}  // namespace zbk
