<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>zbk::Affichage</name>
    <message>
        <source>zoviv : aucun affichage graphique disponible (ni DISPLAY ni WAYLAND_DISPLAY n'est défini).</source>
        <translation>zoviv: no graphical display available (neither DISPLAY nor WAYLAND_DISPLAY is set).</translation>
    </message>
    <message>
        <source>zoviv : l'affichage graphique %1 ne répond pas.</source>
        <translation>zoviv: the graphical display %1 does not answer.</translation>
    </message>
</context>
<context>
    <name>zbk::Courriel</name>
    <message>
        <source>le programme %1 est introuvable</source>
        <translation>the program %1 cannot be found</translation>
    </message>
    <message>
        <source>%1 s'est arrêté brutalement</source>
        <translation>%1 stopped abruptly</translation>
    </message>
    <message>
        <source>%1 a échoué (code %2)</source>
        <translation>%1 failed (code %2)</translation>
    </message>
    <message>
        <source>%1 n'a pas pu être lancé</source>
        <translation>%1 could not be started</translation>
    </message>
    <message>
        <source>Les ordres n'ont pas pu être envoyés par e-mail : %1.
Le chemin du fichier est copié dans le presse-papiers, pour le joindre à un message :
%2</source>
        <translation>The orders could not be sent by e-mail: %1.
The file's path is copied to the clipboard, to attach it to a message:
%2</translation>
    </message>
    <message>
        <source>Adresse e-mail du maître du jeu :</source>
        <translation>Game master's e-mail address:</translation>
    </message>
    <message>
        <source>Adresse e-mail invalide : %1</source>
        <translation>Invalid e-mail address: %1</translation>
    </message>
    <message>
        <source>Envoyer ces ordres par e-mail ?</source>
        <translation>Send these orders by e-mail?</translation>
    </message>
    <message>
        <source>Ordres confiés au logiciel de courrier pour %1</source>
        <translation>Orders handed to the mail program for %1</translation>
    </message>
    <message>
        <source>Message préparé pour %1 : joignez-y les ordres, dont le chemin est copié dans le presse-papiers (%2)</source>
        <translation>Message prepared for %1: attach the orders to it; their path is copied to the clipboard (%2)</translation>
    </message>
    <message>
        <source>aucun logiciel de courrier n&apos;est installé</source>
        <translation>no mail program is installed</translation>
    </message>
    <message>
        <source>le logiciel de courrier a refusé (MAPI %1)</source>
        <translation>the mail program refused (MAPI %1)</translation>
    </message>
    <message>
        <source>Ordres enregistrés : %1</source>
        <translation>Orders saved: %1</translation>
    </message>
</context>
<context>
    <name>zbk::Csv</name>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Niv.</source>
        <translation>Lvl.</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Buts</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>PD</source>
        <translation>PD</translation>
    </message>
    <message>
        <source>Dispo</source>
        <translation>Avail.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>St</source>
        <translation>St</translation>
    </message>
    <message>
        <source>LB</source>
        <translation>LB</translation>
    </message>
    <message>
        <source>DF</source>
        <translation>DF</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>Répartition des Points</source>
        <translation>Points per Line</translation>
    </message>
    <message>
        <source>Ss Total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Jeu Dur</source>
        <translation>Hard Play</translation>
    </message>
    <message>
        <source>Domicile</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Motivation</source>
        <translation>Motivation</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Disponible</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Indisponible (%1)</source>
        <translation>Unavailable (%1)</translation>
    </message>
</context>
<context>
    <name>zbk::LigneCommande</name>
    <message>
        <source>Usage : zoviv [--nouvelle-fenetre] [FICHIER...]
Ouvre chaque FICHIER dans sa fenêtre : fichier d'équipe (.zbki, .zbi),
fichier d'ordres (.ord, .zbk) ou compte rendu de match (.cr).
Si zoviv tourne déjà, les fichiers lui sont passés et il passe au premier plan.

  --nouvelle-fenetre  démarre un programme séparé même si zoviv tourne déjà.
  -h, --help          affiche cette aide.
  -v, --version       affiche la version.
  --                  les arguments suivants sont des noms de fichiers.
Un argument est pris pour un nom de fichier quand un fichier de ce nom existe.

Statut : 0 fin normale, 1 aucun affichage graphique ou sortie impossible à
écrire, 2 ligne de commande incorrecte.
</source>
        <translation>Usage: zoviv [--nouvelle-fenetre] [FILE...]
Opens each FILE in its window: team file (.zbki, .zbi),
orders file (.ord, .zbk) or match report (.cr).
If zoviv is already running, the files are handed to it and it comes to the front.

  --nouvelle-fenetre  starts a separate program even if zoviv is already running.
  -h, --help          shows this help.
  -v, --version       shows the version.
  --                  the arguments that follow are file names.
An argument is taken for a file name when a file of that name exists.

Status: 0 normal end, 1 no graphical display or output that cannot be
written, 2 wrong command line.
</translation>
    </message>
    <message>
        <source>zoviv : écriture impossible sur la sortie</source>
        <translation>zoviv: cannot write to the output</translation>
    </message>
    <message>
        <source>zoviv : option inconnue : </source>
        <translation>zoviv: unknown option: </translation>
    </message>
    <message>
        <source>Essayez « zoviv --help » pour la liste des options.</source>
        <translation>Try “zoviv --help” for the list of options.</translation>
    </message>
</context>
<context>
    <name>zbk::Messages</name>
    <message>
        <source>Erreur inattendue</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Veuillez d'abord charger votre équipe Initiale</source>
        <translation>Please load your initial team first</translation>
    </message>
    <message>
        <source>Veuillez choisir le terrain... Domicile ou Exterieur</source>
        <translation>Please choose the ground... Home or Away</translation>
    </message>
    <message>
        <source>Veuillez choisir le style de jeu de l'équipe : avec ou sans Hors Jeu</source>
        <translation>Please choose the team's style of play: with or without the offside trap</translation>
    </message>
    <message>
        <source>Vous jouez HJ, il n'y a pas de LB</source>
        <translation>You play the offside trap (HJ): there is no LB</translation>
    </message>
    <message>
        <source>Seul un GB peut jouer à cette position</source>
        <translation>Only a GB can play in this position</translation>
    </message>
    <message>
        <source>Seul un LB peut jouer à cette position</source>
        <translation>Only an LB can play in this position</translation>
    </message>
    <message>
        <source>Vous devez d'abord saisir une position!</source>
        <translation>You must enter a position first!</translation>
    </message>
    <message>
        <source>Ce joueur est déjà séléctionné dans vote équipe</source>
        <translation>This player is already selected in your team</translation>
    </message>
    <message>
        <source>Cette zone n'existe pas.</source>
        <translation>This position does not exist.</translation>
    </message>
    <message>
        <source>Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!</source>
        <translation>Either you have no GB, or you have too many!!! Correct it!</translation>
    </message>
    <message>
        <source>Vous avez trop de LB!!! Corrigez!</source>
        <translation>You have too many LBs!!! Correct it!</translation>
    </message>
    <message>
        <source>La règle de la balance n'est pas respéctée par la formation....   RECOMMENCEZ!</source>
        <translation>The line-up breaks the balance rule....   START AGAIN!</translation>
    </message>
    <message>
        <source>Selectionnez un joueur avant de passer au suivant</source>
        <translation>Select a player before moving to the next one</translation>
    </message>
    <message>
        <source>Veuillez entrer le nom du buteur.</source>
        <translation>Please enter the penalty taker's name.</translation>
    </message>
    <message>
        <source>Votre tireur de Pénalty n'est pas un joueur sélectionné</source>
        <translation>Your penalty taker is not a selected player</translation>
    </message>
    <message>
        <source>Vous n'avez que 10 points à attribuer</source>
        <translation>You only have 10 points to give</translation>
    </message>
    <message>
        <source>Il faut 2 pts de JD pour augmenter GB ou LB de 1 niveau</source>
        <translation>It takes 2 hard-play points to raise GB or LB by 1 level</translation>
    </message>
    <message>
        <source>Vous jouez HJ, il ne peut pas y avoir de points en LB</source>
        <translation>You play the offside trap (HJ): there can be no points on LB</translation>
    </message>
    <message>
        <source>GB et LB ne peuvent être augmentée au-delà de 10 points</source>
        <translation>GB and LB cannot be raised beyond 10 points</translation>
    </message>
    <message>
        <source>Vous n'avez que 6 Points à attribuer</source>
        <translation>You only have 6 points to give</translation>
    </message>
    <message>
        <source>Les points ne peuvent pas être négatifs</source>
        <translation>Points cannot be negative</translation>
    </message>
    <message>
        <source>emplacement vide</source>
        <translation>empty slot</translation>
    </message>
    <message>
        <source>absent de l'équipe</source>
        <translation>not in the team</translation>
    </message>
    <message>
        <source>Le fichier d'ordres n'est pas celui de cette équipe</source>
        <translation>The orders file is not this team's</translation>
    </message>
    <message>
        <source>Points de domicile ou de motivation en GB ou LB</source>
        <translation>Home or motivation points on GB or LB</translation>
    </message>
    <message>
        <source>il n'est plus dans l'équipe</source>
        <translation>he is no longer in the team</translation>
    </message>
    <message>
        <source>Points de Motivation</source>
        <translation>Motivation Points</translation>
    </message>
    <message>
        <source>Les ordres ne tiennent plus avec l'équipe actuelle ; ceci a été retiré :</source>
        <translation>The orders no longer hold with the current team; this was removed:</translation>
    </message>
    <message>
        <source>Défenseur</source>
        <translation>Defender</translation>
    </message>
    <message>
        <source>Milieu de terrain</source>
        <translation>Midfielder</translation>
    </message>
    <message>
        <source>Attaquant</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Avantage Domicile</source>
        <translation>Home Advantage</translation>
    </message>
    <message>
        <source>Jeu Dur</source>
        <translation>Hard Play</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Fichier introuvable</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Nom de fichier incorrect</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Accès au fichier refusé</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Lecture au delà de la fin de fichier</source>
        <translation>Read beyond end of file</translation>
    </message>
    <message>
        <source>Disque plein</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Saisie numérique incorrecte</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <source>Le texte dépasse la capacité du mémo</source>
        <translation>The text exceeds the capacity of the text area</translation>
    </message>
    <message>
        <source>Type de document inconnu</source>
        <translation>Unknown document type</translation>
    </message>
    <message>
        <source>Ce joueur est indisponible pendant </source>
        <translation>This player is unavailable for </translation>
    </message>
    <message>
        <source>Vous n'avez qu'un </source>
        <translation>You only have one </translation>
    </message>
    <message>
        <source>Vous n'avez que </source>
        <translation>You only have </translation>
    </message>
    <message>
        <source>Joueur inconnu dans l'équipe : </source>
        <translation>Player not in the team: </translation>
    </message>
    <message>
        <source>Plusieurs joueurs correspondent : </source>
        <translation>Several players match: </translation>
    </message>
    <message>
        <source>niveau incorrect, attendu </source>
        <translation>wrong level, expected </translation>
    </message>
    <message>
        <source>Tireur de Penalty </source>
        <translation>Penalty taker </translation>
    </message>
    <message>
        <source>Ne peut ouvrir le fichier </source>
        <translation>Cannot open the file </translation>
    </message>
    <message>
        <source>Erreur E/S </source>
        <translation>I/O error </translation>
    </message>
    <message>
        <source> Matchs</source>
        <translation> matches</translation>
    </message>
    <message>
        <source>!!! Corrigez!</source>
        <translation>!!! Correct it!</translation>
    </message>
    <message>
        <source> points à attribuer</source>
        <translation> points to give</translation>
    </message>
    <message>
        <source>' n'est pas une valeur entière correcte</source>
        <translation>' is not a valid integer</translation>
    </message>
    <message>
        <source>Trop de liens symboliques (boucle de liens)</source>
        <translation>Too many symbolic links (a loop of links)</translation>
    </message>
    <message>
        <source>Nom de fichier trop long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Erreur matérielle de lecture ou d'écriture</source>
        <translation>Hardware read or write error</translation>
    </message>
    <message>
        <source>Périphérique absent</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Fichier occupé</source>
        <translation>File busy</translation>
    </message>
    <message>
        <source>Fichier momentanément indisponible</source>
        <translation>File temporarily unavailable</translation>
    </message>
    <message>
        <source>Opération interrompue</source>
        <translation>Operation interrupted</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Opération non prise en charge par ce système de fichiers</source>
        <translation>Operation not supported by this file system</translation>
    </message>
    <message>
        <source>Fichier trop grand</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Trop de liens</source>
        <translation>Too many links</translation>
    </message>
    <message>
        <source>Opération impossible entre deux systèmes de fichiers</source>
        <translation>Operation impossible across two file systems</translation>
    </message>
    <message>
        <source>Le fichier existe déjà</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Système de fichiers distant indisponible</source>
        <translation>Remote file system unavailable</translation>
    </message>
    <message>
        <source>Verrou de fichier impossible</source>
        <translation>File lock impossible</translation>
    </message>
    <message>
        <source>Ce n'est pas un fichier ordinaire</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>Système de fichiers endommagé</source>
        <translation>File system damaged</translation>
    </message>
    <message>
        <source>Opération annulée</source>
        <translation>Operation cancelled</translation>
    </message>
    <message>
        <source>Joueurs retirés de la composition :</source>
        <translation>Players removed from the line-up:</translation>
    </message>
    <message>
        <source>Points retirés de la composition :</source>
        <translation>Points removed from the line-up:</translation>
    </message>
    <message>
        <source>n'est plus dans l'équipe</source>
        <translation>is no longer in the team</translation>
    </message>
</context>
<context>
    <name>zbk::ModeleEquipe</name>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Niv.</source>
        <translation>Lvl.</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Buts</source>
        <translation>Goals</translation>
    </message>
    <message>
        <source>PD</source>
        <translation>PD</translation>
    </message>
    <message>
        <source>Dispo</source>
        <translation>Avail.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>St</source>
        <translation>St</translation>
    </message>
    <message>
        <source>LB</source>
        <translation>LB</translation>
    </message>
    <message>
        <source>DF</source>
        <translation>DF</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>Disponible</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Indisponible </source>
        <translation>Unavailable for </translation>
    </message>
    <message>
        <source> journée(s)</source>
        <translation> match day(s)</translation>
    </message>
    <message>
        <source>Double-click pour selctionner le joueur</source>
        <translation>Double-click to select the player</translation>
    </message>
    <message>
        <source>Matchs Joués en St</source>
        <translation>Matches played as St</translation>
    </message>
    <message>
        <source>numéro %1 de la composition</source>
        <translation>number %1 of the line-up</translation>
    </message>
    <message>
        <source>%1, numéro %2 de la composition</source>
        <translation>%1, number %2 of the line-up</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Numéro dans la composition</source>
        <translation>Number in the line-up</translation>
    </message>
</context>
<context>
    <name>zbk::ModeleJournee</name>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Niv.</source>
        <translation>Lvl.</translation>
    </message>
    <message>
        <source>Double-click pour selctionner le joueur</source>
        <translation>Double-click to select the player</translation>
    </message>
</context>
<context>
    <name>zbk::ModeleRepartition</name>
    <message>
        <source>Ss Total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Jeu Dur</source>
        <translation>Hard Play</translation>
    </message>
    <message>
        <source>Domicile</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Motivation</source>
        <translation>Motivation</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>zbk::ModeleSaisieQt</name>
    <message>
        <source>%1 joue hors de son poste : niveau %2</source>
        <translation>%1 plays out of position: level %2</translation>
    </message>
</context>
<context>
    <name>zbk::PlateformeQt</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> - Aide</source>
        <translation> - Help</translation>
    </message>
</context>
<context>
    <name>zbk::Reglages</name>
    <message>
        <source>Réglages ignorés : %1 n'est pas un fichier ordinaire</source>
        <translation>Settings ignored: %1 is not a regular file</translation>
    </message>
    <message>
        <source>Réglages ignorés : %1 est trop volumineux</source>
        <translation>Settings ignored: %1 is too large</translation>
    </message>
    <message>
        <source>Réglages trop volumineux mis de côté : %1</source>
        <translation>Settings too large put aside: %1</translation>
    </message>
</context>
<context>
    <name>zbk::SuiviBrouillon</name>
    <message>
        <source>tronqué</source>
        <translation>truncated</translation>
    </message>
    <message>
        <source>ce n'est pas un brouillon</source>
        <translation>not a draft</translation>
    </message>
    <message>
        <source>version inconnue</source>
        <translation>unknown version</translation>
    </message>
    <message>
        <source>taille incorrecte</source>
        <translation>wrong size</translation>
    </message>
    <message>
        <source>contenu abîmé</source>
        <translation>damaged content</translation>
    </message>
    <message>
        <source>contenu incohérent</source>
        <translation>inconsistent content</translation>
    </message>
    <message>
        <source>Brouillon illisible ignoré : %1</source>
        <translation>Unreadable draft ignored: %1</translation>
    </message>
    <message>
        <source>Brouillon ignoré (%1) : %2</source>
        <translation>Draft ignored (%1): %2</translation>
    </message>
    <message>
        <source>Brouillon de %1 ignoré : le fichier d'équipe %2 a changé depuis</source>
        <translation>Draft of %1 ignored: the team file %2 has changed since</translation>
    </message>
    <message>
        <source>Brouillon de %1 ignoré : %2 (%3)</source>
        <translation>Draft of %1 ignored: %2 (%3)</translation>
    </message>
    <message>
        <source>Une saisie non terminée de %1 (%2) a été trouvée. La reprendre ?</source>
        <translation>An unfinished entry of %1 (%2) was found. Resume it?</translation>
    </message>
    <message>
        <source>Brouillon non enregistré : %1</source>
        <translation>Draft not saved: %1</translation>
    </message>
    <message>
        <source>Une saisie de %1 est en cours dans un autre programme zoviv</source>
        <translation>An entry of %1 is in progress in another zoviv program</translation>
    </message>
</context>
<context>
    <name>zbk::TAboutBox</name>
    <message>
        <source>Produit : ZBK Util "zoviv"</source>
        <translation>Product: ZBK Util "zoviv"</translation>
    </message>
    <message>
        <source>Créé par l'équipe de développement zoviv</source>
        <translation>Created by the zoviv development team</translation>
    </message>
    <message>
        <source>Fichier d'Aide : Anne Lacombe</source>
        <translation>Help file: Anne Lacombe</translation>
    </message>
    <message>
        <source>Remerciements - Pour leur aide et leurs conseils</source>
        <translation>Thanks - For their help and advice</translation>
    </message>
    <message>
        <source>Camille Arnaud et Julien Marchal</source>
        <translation>Camille Arnaud and Julien Marchal</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version du programme : </source>
        <translation>Program version: </translation>
    </message>
    <message>
        <source>Version 1.4 beta  3 ; 9/97 - 8/98</source>
        <translation>Version 1.4 beta  3; 9/97 - 8/98</translation>
    </message>
    <message>
        <source>mail : zoviv@example.org</source>
        <translation>E-mail: zoviv@example.org</translation>
    </message>
    <message>
        <source>Web : https://zoviv.example.org</source>
        <translation>Web: https://zoviv.example.org</translation>
    </message>
    <message>
        <source>mail : aide.zoviv@example.org</source>
        <translation>E-mail: aide.zoviv@example.org</translation>
    </message>
    <message>
        <source>Web : https://zoviv.example.org/aide</source>
        <translation>Web: https://zoviv.example.org/aide</translation>
    </message>
</context>
<context>
    <name>zbk::TCR</name>
    <message>
        <source>Rechercher…</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Précédent</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Agrandir le texte</source>
        <translation>Larger text</translation>
    </message>
    <message>
        <source>Réduire le texte</source>
        <translation>Smaller text</translation>
    </message>
    <message>
        <source>Taille normale du texte</source>
        <translation>Normal text size</translation>
    </message>
</context>
<context>
    <name>zbk::TSaisieMatch</name>
    <message>
        <source>Domicile</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Exterieur</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>Joue le Hors Jeu</source>
        <translation>Plays the Offside Trap</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Position : </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>Niveau  : </source>
        <translation>Level   : </translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Précédent</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Penalty</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <source>Suite</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Fichier d'ordres (*.ord)|*.ord</source>
        <translation>Orders file (*.ord)|*.ord</translation>
    </message>
    <message>
        <source>Nom du joueur         :</source>
        <translation>Player name           :</translation>
    </message>
    <message>
        <source>Tireur de Penalty</source>
        <translation>Penalty Taker</translation>
    </message>
    <message>
        <source>Saisie Equipe</source>
        <translation>Team Entry</translation>
    </message>
    <message>
        <source>La saisie en cours sera perdue. Fermer quand même ?</source>
        <translation>The entry in progress will be lost. Close anyway?</translation>
    </message>
    <message>
        <source>6 points exactement</source>
        <translation>exactly 6 points</translation>
    </message>
    <message>
        <source>10 points au plus</source>
        <translation>at most 10 points</translation>
    </message>
    <message>
        <source>%1 points au plus</source>
        <translation>at most %1 points</translation>
    </message>
    <message>
        <source>Total : %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Total : ?</source>
        <translation>Total: ?</translation>
    </message>
</context>
<context>
    <name>zbk::TVisuaJournee</name>
    <message>
        <source>Equipe Match</source>
        <translation>Match Team</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Envoyer par e-mail</source>
        <translation>Send by e-mail</translation>
    </message>
    <message>
        <source>Equipe : </source>
        <translation>Team: </translation>
    </message>
    <message>
        <source>Tireur De Pénalty</source>
        <translation>Penalty Taker</translation>
    </message>
    <message>
        <source>Zone HJ</source>
        <translation>Offside Zone</translation>
    </message>
    <message>
        <source>Répartition des Points</source>
        <translation>Points per Line</translation>
    </message>
    <message>
        <source>Penalty : </source>
        <translation>Penalty: </translation>
    </message>
    <message>
        <source>Joue le HJ</source>
        <translation>Plays the offside trap</translation>
    </message>
    <message>
        <source>Ne joue pas le HJ</source>
        <translation>Does not play the offside trap</translation>
    </message>
</context>
<context>
    <name>zbk::TVisualisation</name>
    <message>
        <source>Visualisation</source>
        <translation>Team Sheet</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Equipe : </source>
        <translation>Team: </translation>
    </message>
    <message>
        <source>En Caisse : </source>
        <translation>Cash: </translation>
    </message>
</context>
<context>
    <name>zbk::TableauSaisie</name>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Pen.</source>
        <translation>Pen.</translation>
    </message>
</context>
<context>
    <name>zbk::Tcreationequipe</name>
    <message>
        <source>Création Equipe</source>
        <translation>Team Entry</translation>
    </message>
    <message>
        <source>Voulez-vous saisir une équipe?</source>
        <translation>Do you want to enter a team?</translation>
    </message>
    <message>
        <source>OUI</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NON</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>zbk::Terrain</name>
    <message>
        <source>Total %1 : %2</source>
        <translation>Total %1: %2</translation>
    </message>
    <message>
        <source>%1 : %2, niveau %3, numéro %4</source>
        <translation>%1: %2, level %3, number %4</translation>
    </message>
</context>
<context>
    <name>zbk::Tfenzbk</name>
    <message>
        <source>Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi</source>
        <translation>Initial Team (*.zbki, *.zbi)|*.zbki;*.zbi</translation>
    </message>
    <message>
        <source>Fichier Equipe (*.zbk, *.ord)|*.zbk;*.ord|</source>
        <translation>Team File (*.zbk, *.ord)|*.zbk;*.ord|</translation>
    </message>
    <message>
        <source>Compte Rendu ZBK (*.cr)|*.cr</source>
        <translation>ZBK Match Report (*.cr)|*.cr</translation>
    </message>
    <message>
        <source>un fichier d'équipe initiale (.zbki, .zbi)</source>
        <translation>an initial team file (.zbki, .zbi)</translation>
    </message>
    <message>
        <source>un fichier d'ordres (.ord, .zbk)</source>
        <translation>an orders file (.ord, .zbk)</translation>
    </message>
    <message>
        <source>un compte rendu (.cr)</source>
        <translation>a match report (.cr)</translation>
    </message>
    <message>
        <source>Ce fichier n'est pas %1 : %2</source>
        <translation>This file is not %1: %2</translation>
    </message>
    <message>
        <source>Visualisation [</source>
        <translation>Team Sheet [</translation>
    </message>
    <message>
        <source>Saisie Equipe [</source>
        <translation>Team Entry [</translation>
    </message>
    <message>
        <source>Cette feuille n'est pas celle de la saisie en cours</source>
        <translation>This sheet is not the one of the entry in progress</translation>
    </message>
    <message>
        <source>Eq. Match [</source>
        <translation>Match Team [</translation>
    </message>
    <message>
        <source>Equipe [</source>
        <translation>Report [</translation>
    </message>
    <message>
        <source>Seuls les fichiers de cet ordinateur s'ouvrent ici ; refusé : %1</source>
        <translation>Only files on this computer open here; refused: %1</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)|*.pdf</source>
        <translation>PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)|*.csv</source>
        <translation>CSV file (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Fichiers récents</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Effacer la liste</source>
        <translation>Clear the List</translation>
    </message>
    <message>
        <source>Le fichier %1 n'existe plus : il est retiré des fichiers récents.</source>
        <translation>The file %1 no longer exists: it is removed from the recent files.</translation>
    </message>
    <message>
        <source>Ouvrir Equipe &amp;Ini</source>
        <translation>Open &amp;Initial Team</translation>
    </message>
    <message>
        <source>Ouvrir C&amp;R</source>
        <translation>Open &amp;Report</translation>
    </message>
    <message>
        <source>Ouvrir Equipe &amp;Match</source>
        <translation>Open &amp;Match Team</translation>
    </message>
    <message>
        <source>&amp;Saisie Equipe Match</source>
        <translation>&amp;Enter Match Team</translation>
    </message>
    <message>
        <source>Modifier des Ordres…</source>
        <translation>Change Orders…</translation>
    </message>
    <message>
        <source>Envoyer des Ordres par E-mail…</source>
        <translation>Send Orders by E-mail…</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Exporter en PDF…</source>
        <translation>Export as PDF…</translation>
    </message>
    <message>
        <source>Exporter en CSV…</source>
        <translation>Export as CSV…</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Verticale</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Horinzontale</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>A &amp;Propos...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Aide...</source>
        <translation>Help...</translation>
    </message>
    <message>
        <source>A Propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ouvrir Equipe</source>
        <translation>Open Team</translation>
    </message>
    <message>
        <source>Ouvrir CR</source>
        <translation>Open Report</translation>
    </message>
    <message>
        <source>Ouvrir Eq. Match</source>
        <translation>Open Match Team</translation>
    </message>
    <message>
        <source>Saisie Match</source>
        <translation>Match Entry</translation>
    </message>
    <message>
        <source>Mosaïque Verticale</source>
        <translation>Tile Vertically</translation>
    </message>
    <message>
        <source>Mosaïque Horizontale</source>
        <translation>Tile Horizontally</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ZBK Util "zoviv"</source>
        <translation>ZBK Util "zoviv"</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Fenêtre</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>M&amp;osaïque</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Fichier d'aide inexistant</source>
        <translation>Help file not found</translation>
    </message>
    <message>
        <source>Un programme zoviv déjà lancé ne répond pas : celui-ci fonctionne seul</source>
        <translation>A zoviv program already running does not answer: this one works on its own</translation>
    </message>
    <message>
        <source>
… et %1 autres</source>
        <translation>
… and %1 more</translation>
    </message>
    <message>
        <source>Saisie depuis des Ordres…</source>
        <translation>Entry from Orders…</translation>
    </message>
    <message>
        <source>Reprendre la composition des ordres %1 du %2 ?</source>
        <translation>Take up the line-up of the orders %1 of %2?</translation>
    </message>
</context>
<context>
    <name>zbk::vues::BarreRecherche</name>
    <message>
        <source>Rechercher</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Précédent (Maj+F3)</source>
        <translation>Previous (Shift+F3)</translation>
    </message>
    <message>
        <source>Suivant (F3)</source>
        <translation>Next (F3)</translation>
    </message>
    <message>
        <source>Fermer (Échap)</source>
        <translation>Close (Esc)</translation>
    </message>
</context>
<context>
    <name>zbk::vues::TableauDessin</name>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
</context>
</TS>