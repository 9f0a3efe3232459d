/*
 * Shows in the installed language the messages that the plain C++ layers throw in French. The
 * three arrays list, under the context "zbk::Messages", every text that Qt's translation tools
 * must collect. Debuts and Fins are also handed, with connu, to the formats layer's
 * traduireMessage, which translates a whole message, or a known beginning and end around what it
 * quotes. connu asks the translators installed by Langue, so the result follows what
 * installerLangue set up.
 */
#include "Messages.h"

#include <QCoreApplication>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "formats/Traduction.h"

namespace zbk {

namespace {

// Must equal the context written in every QT_TRANSLATE_NOOP below; with another one, each lookup
// finds nothing and the French text stays.
constexpr const char* Contexte = "zbk::Messages";

// Whole messages: the rules', the file errors', the orders check's.
[[maybe_unused]] constexpr std::array Entiers{
    QT_TRANSLATE_NOOP("zbk::Messages", "Veuillez d'abord charger votre équipe Initiale"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Veuillez choisir le terrain... Domicile ou Exterieur"),
    QT_TRANSLATE_NOOP("zbk::Messages",
                      "Veuillez choisir le style de jeu de l'équipe : avec ou sans Hors Jeu"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Vous jouez HJ, il n'y a pas de LB"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Seul un GB peut jouer à cette position"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Seul un LB peut jouer à cette position"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Vous devez d'abord saisir une position!"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Ce joueur est déjà séléctionné dans vote équipe"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Cette zone n'existe pas."),
    QT_TRANSLATE_NOOP("zbk::Messages",
                      "Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Vous avez trop de LB!!! Corrigez!"),
    QT_TRANSLATE_NOOP("zbk::Messages",
                      "La règle de la balance n'est pas respéctée par la formation....   "
                      "RECOMMENCEZ!"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Selectionnez un joueur avant de passer au suivant"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Veuillez entrer le nom du buteur."),
    QT_TRANSLATE_NOOP("zbk::Messages", "Votre tireur de Pénalty n'est pas un joueur sélectionné"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Vous n'avez que 10 points à attribuer"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Il faut 2 pts de JD pour augmenter GB ou LB de 1 niveau"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Vous jouez HJ, il ne peut pas y avoir de points en LB"),
    QT_TRANSLATE_NOOP("zbk::Messages", "GB et LB ne peuvent être augmentée au-delà de 10 points"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Vous n'avez que 6 Points à attribuer"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Les points ne peuvent pas être négatifs"),
    QT_TRANSLATE_NOOP("zbk::Messages", "emplacement vide"),
    QT_TRANSLATE_NOOP("zbk::Messages", "absent de l'équipe"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Le fichier d'ordres n'est pas celui de cette équipe"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Points de domicile ou de motivation en GB ou LB"),
    QT_TRANSLATE_NOOP("zbk::Messages", "il n'est plus dans l'équipe"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Points de Motivation"),
    QT_TRANSLATE_NOOP("zbk::Messages",
                      "Les ordres ne tiennent plus avec l'équipe actuelle ; ceci a été retiré :"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Défenseur"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Milieu de terrain"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Attaquant"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Avantage Domicile"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Jeu Dur"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Fin"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Fichier introuvable"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Nom de fichier incorrect"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Trop de fichiers ouverts"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Accès au fichier refusé"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Lecture au delà de la fin de fichier"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Disque plein"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Saisie numérique incorrecte"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Le texte dépasse la capacité du mémo"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Type de document inconnu"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Trop de liens symboliques (boucle de liens)"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Nom de fichier trop long"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Erreur matérielle de lecture ou d'écriture"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Périphérique absent"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Fichier occupé"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Fichier momentanément indisponible"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Opération interrompue"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Mémoire insuffisante"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Opération non prise en charge par ce système de fichiers"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Fichier trop grand"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Trop de liens"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Opération impossible entre deux systèmes de fichiers"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Le fichier existe déjà"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Système de fichiers distant indisponible"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Verrou de fichier impossible"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Ce n'est pas un fichier ordinaire"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Système de fichiers endommagé"),
    QT_TRANSLATE_NOOP("zbk::Messages", "Opération annulée"),
};

// The beginnings and ends around a name or a number.
constexpr std::string_view Debuts[] = {
    QT_TRANSLATE_NOOP("zbk::Messages", "Ce joueur est indisponible pendant "),
    QT_TRANSLATE_NOOP("zbk::Messages", "Vous n'avez qu'un "),
    QT_TRANSLATE_NOOP("zbk::Messages", "Vous n'avez que "),
    QT_TRANSLATE_NOOP("zbk::Messages", "Joueur inconnu dans l'équipe : "),
    QT_TRANSLATE_NOOP("zbk::Messages", "Plusieurs joueurs correspondent : "),
    QT_TRANSLATE_NOOP("zbk::Messages", "niveau incorrect, attendu "),
    QT_TRANSLATE_NOOP("zbk::Messages", "Tireur de Penalty "),
    QT_TRANSLATE_NOOP("zbk::Messages", "Ne peut ouvrir le fichier "),
    QT_TRANSLATE_NOOP("zbk::Messages", "Erreur E/S "),
    "'",
};
// The spaces inside these pieces are part of the match, as in Debuts: " Matchs" keeps its leading
// space. The bare "'" among Debuts carries no translation mark and so reads the same in every
// language.
constexpr std::string_view Fins[] = {
    QT_TRANSLATE_NOOP("zbk::Messages", " Matchs"),
    QT_TRANSLATE_NOOP("zbk::Messages", "!!! Corrigez!"),
    QT_TRANSLATE_NOOP("zbk::Messages", " points à attribuer"),
    QT_TRANSLATE_NOOP("zbk::Messages", "' n'est pas une valeur entière correcte"),
};

// A string_view need not end with a zero and translate takes a C string, so the QByteArray copy
// supplies the terminating zero.
std::optional<std::string> connu(std::string_view francais) {
  const QByteArray source(francais.data(), qsizetype(francais.size()));
  const QString t = QCoreApplication::translate(Contexte, source.constData());
  // translate returns the source itself when no translator knows it, and that counts as unknown.
  // So under French, or for a text missing from the file, nullopt comes back and the message is
  // kept as thrown. For example, "Disque plein" comes back in English when the loaded English file
  // translates it, and as nullopt when no file does.
  if (t == QString::fromUtf8(source)) return std::nullopt;
  // toStdString gives UTF-8, the encoding that fromStdString reads back at the end.
  return t.toStdString();
}

}  // namespace

QString traduireMessage(std::string_view utf8) {
  // The qualified two-argument call reaches the formats layer's overload, not this one; its
  // std::string result is read back as UTF-8.
  return QString::fromStdString(zbk::traduireMessage(utf8, {connu, Debuts, Fins}));
}

}  // namespace zbk
