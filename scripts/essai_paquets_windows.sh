#!/usr/bin/env bash
# Tries the Windows packages under Wine, in a fresh prefix, on an X display
# (scripts/paquets_windows.sh --tester runs it under xvfb-run): the portable
# folder from a "USB stick", then the installer, an opening through the file
# association, and the uninstaller.
# Usage: scripts/essai_paquets_windows.sh BUILD VERSION
#   The Linux zoviv-cli of build/ gives the output expected of zoviv-cli.exe.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
sortie=$1 version=$2
cli_natif=${ZBK_CLI_NATIF:-$racine/build/tools/zoviv-cli/zoviv-cli}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
zip=$sortie/zoviv-$version-windows-x64.zip
installateur=$sortie/zoviv-$version-installation-windows-x64.exe

essai=$(mktemp -d "$sortie/essai-paquets.XXXXXX")
# No Mono, no Gecko, and nothing written into this machine's own menus.
export WINEPREFIX=$essai/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Only the packages' own DLLs: nothing from the build's paths.
unset WINEPATH
fin() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$essai"
}
trap fin EXIT
"$wine" wineboot --init >/dev/null 2>&1
echecs=0
echec() {
  echo "ÉCHEC : $*" >&2
  echecs=1
}

# Waits for a top-level window whose title is exactly $1, for at most $2
# seconds (a start-up under Wine, not a measure).
attendre_fenetre() {
  local titre=$1 limite=$2 w
  for ((i = 0; i < limite * 2; i++)); do
    for w in $(xdotool search --name . 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$titre" ] && return 0
    done
    sleep 0.5
  done
  return 1
}

# --- The portable zip, unpacked on a "USB stick": spaces and accents. ---
cle="$essai/Clé USB/Équipe été"
mkdir -p "$cle"
(cd "$cle" && unzip -q "$zip")
dossier="$cle/zoviv-$version"
cp "$racine/examples/zoviv.zbki" "$cle/équipe été.zbki"
printf 'rapport de la journée\r\nBut !\r\n' >"$cle/j12.cr"

# zoviv-cli.exe, from the stick, prints what the Linux program prints.
# A case's arguments are separated by "|": the team's name has spaces.
for args in "show|équipe été.zbki" "show|--json|équipe été.zbki" "show|j12.cr" "check|équipe été.zbki"; do
  IFS='|' read -ra mots <<<"$args"
  attendu=$(cd "$cle" && "$cli_natif" "${mots[@]}" 2>&1; echo "statut $?")
  obtenu=$(cd "$cle" && "$wine" "$dossier/zoviv-cli.exe" "${mots[@]}" 2>&1; echo "statut $?")
  [ "$attendu" = "$obtenu" ] ||
    echec "zoviv-cli.exe ${mots[*]} depuis la clé : $(diff <(echo "$attendu") <(echo "$obtenu") | head -5)"
done

# zoviv.exe, from the stick, reads the team file: the entry question comes
# only once the file is read. Wine's loader lists what the program loads:
# every DLL of the folder must be among them.
chargees=$essai/chargees.txt
(cd "$cle" && WINEDEBUG=-all,+loaddll "$wine" "$dossier/zoviv.exe" "équipe été.zbki" 2>"$chargees") &
if attendre_fenetre "Création Equipe" 60; then
  while IFS= read -r dll; do
    nom=$(basename "$dll")
    grep -qiF "\\$nom\" at " "$chargees" || echec "$nom livrée mais pas chargée par zoviv.exe"
  done < <(cd "$dossier" && find . -name '*.dll')
else
  echec "zoviv.exe n'a pas ouvert le fichier d'équipe depuis la clé"
fi
"$wineserver" -k 2>/dev/null || true
wait || true

# --- The installer. ---
classes='HKEY_CURRENT_USER\Software\Classes'
desinstallation='HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\zoviv'
export_reg=$essai/export.reg
# A key and its subkeys as text (REGEDIT5), empty when the key is absent.
exporter() {
  rm -f "$export_reg"
  "$wine" reg export "$1" "Z:${export_reg//\//\\}" /y >/dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$export_reg" | tr -d '\r' | sed 1d
}
# One value of a key as the export writes it ("@": the default value).
valeur() {
  exporter "$1" | awk -v section="[$1]" -v nom="$2" '
    /^\[/ { dedans = ($0 == section); next }
    dedans && index($0, "=") {
      i = index($0, "=")
      n = substr($0, 1, i - 1)
      if (n == (nom == "@" ? "@" : "\"" nom "\"")) { print substr($0, i + 1); exit }
    }'
}
# A string as the export writes it.
chaine() {
  local v=${1//\\/\\\\}
  printf '"%s"' "${v//\"/\\\"}"
}

# Another program already opens .cr: the uninstaller gives it back.
"$wine" reg add "$classes\\.cr" /ve /d autre.programme /f >/dev/null 2>&1
avant=$(exporter "$classes")
"$wine" "$installateur" /S || echec "l'installateur silencieux a échoué"
"$wineserver" -w

utilisateur=$(id -un)
installe=$WINEPREFIX/drive_c/users/$utilisateur/AppData/Local/Programs/zoviv
installe_windows="C:\\users\\$utilisateur\\AppData\\Local\\Programs\\zoviv"
menu="$WINEPREFIX/drive_c/users/$utilisateur/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zembak Arena Util.lnk"
attendus=$( (cd "$dossier" && find . -type f; echo ./desinstaller.exe) | LC_ALL=C sort)
obtenus=$( (cd "$installe" 2>/dev/null && find . -type f) | LC_ALL=C sort)
[ "$attendus" = "$obtenus" ] ||
  echec "fichiers installés : $(diff <(echo "$attendus") <(echo "$obtenus") | grep '^[<>]' | head -5)"
[ -f "$menu" ] || echec "pas d'entrée dans le menu Démarrer"

exe="$installe_windows\\zoviv.exe"
# key|value|expected: the file types with the Linux desktop's French names.
cas=(
  "$classes\\.zbki|@|$(chaine zoviv.equipe)"
  "$classes\\.zbi|@|$(chaine zoviv.equipe)"
  "$classes\\.zbk|@|$(chaine zoviv.ordres)"
  "$classes\\.ord|@|$(chaine zoviv.ordres)"
  "$classes\\.cr|@|$(chaine zoviv.compte-rendu)"
  "$classes\\.cr\\OpenWithProgids|zoviv.compte-rendu|$(chaine '')"
  "$classes\\zoviv.equipe|@|$(chaine "Fichier d'équipe initial ZBK")"
  "$classes\\zoviv.ordres|@|$(chaine "Fichier d'ordres de match ZBK")"
  "$classes\\zoviv.compte-rendu|@|$(chaine "Compte rendu de match ZBK")"
  "$classes\\zoviv.equipe\\DefaultIcon|@|$(chaine "$exe,-2")"
  "$classes\\zoviv.ordres\\DefaultIcon|@|$(chaine "$exe,-3")"
  "$classes\\zoviv.compte-rendu\\DefaultIcon|@|$(chaine "$exe,-4")"
  "$classes\\zoviv.equipe\\shell\\open\\command|@|$(chaine "\"$exe\" \"%1\"")"
  "$classes\\zoviv.ordres\\shell\\open\\command|@|$(chaine "\"$exe\" \"%1\"")"
  "$classes\\zoviv.compte-rendu\\shell\\open\\command|@|$(chaine "\"$exe\" \"%1\"")"
  "$desinstallation|DisplayName|$(chaine "Zembak Arena Util")"
  "$desinstallation|DisplayVersion|$(chaine "$version")"
  "$desinstallation|Publisher|$(chaine "zoviv developers")"
  "$desinstallation|DisplayIcon|$(chaine "$exe,0")"
  "$desinstallation|UninstallString|$(chaine "\"$installe_windows\\desinstaller.exe\"")"
  "$desinstallation|NoModify|dword:00000001"
)
for c in "${cas[@]}"; do
  IFS='|' read -r cle_reg nom_valeur attendu <<<"$c"
  obtenu=$(valeur "$cle_reg" "$nom_valeur")
  [ "$obtenu" = "$attendu" ] || echec "$cle_reg $nom_valeur : $obtenu au lieu de $attendu"
done
# The icons named by number are zoviv.exe's own.
groupes=$(x86_64-w64-mingw32-windres -i "$installe/zoviv.exe" -O rc 2>/dev/null |
  sed -n 's|^\([0-9]*\) 14 /\* RT_GROUP_ICON.*|\1|p' | tr '\n' ' ')
[ "$groupes" = "1 2 3 4 " ] || echec "icônes de zoviv.exe : $groupes au lieu de 1 2 3 4"

# A double-click in Explorer: the association starts the installed zoviv.exe
# on the file, which it reads (the entry question). Windows reads the classes
# of HKEY_CLASSES_ROOT from HKCU\Software\Classes first; Wine 8 only from
# HKLM\Software\Classes. So the keys the installer wrote are copied there
# as they are, which is what Windows' merged view shows.
vers_hklm=$essai/classes.reg
{
  printf '\xff\xfe'
  { echo "Windows Registry Editor Version 5.00"; exporter "$classes" |
    sed 's/^\[HKEY_CURRENT_USER\\Software\\Classes/[HKEY_LOCAL_MACHINE\\Software\\Classes/'; } |
    sed 's/$/\r/' | iconv -f UTF-8 -t UTF-16LE
} >"$vers_hklm"
"$wine" reg import "Z:${vers_hklm//\//\\}" >/dev/null 2>&1 || echec "copie des classes dans HKLM impossible"
ouverture=$essai/ouverture.txt
WINEDEBUG=-all,+loaddll "$wine" start /unix "$cle/équipe été.zbki" 2>"$ouverture" &
if attendre_fenetre "Création Equipe" 60; then
  grep -qF 'AppData\\Local\\Programs\\zoviv\\zoviv.exe" at ' "$ouverture" ||
    echec "l'association n'a pas lancé le zoviv.exe installé"
else
  echec "ouvrir équipe été.zbki par son association n'a pas ouvert zoviv.exe sur le fichier"
fi
"$wineserver" -k 2>/dev/null || true
wait || true

# The uninstaller runs a copy of itself and returns at once: wait for it.
"$wine" "$installe/desinstaller.exe" /S || echec "le désinstalleur silencieux a échoué"
"$wineserver" -w
[ ! -e "$installe" ] || echec "le dossier d'installation reste : $(cd "$installe" && find . | head -5)"
[ ! -e "$menu" ] || echec "l'entrée du menu Démarrer reste"
[ -z "$(exporter "$desinstallation")" ] || echec "la clé de désinstallation reste"
apres=$(exporter "$classes")
[ "$avant" = "$apres" ] ||
  echec "HKCU\\Software\\Classes diffère d'avant l'installation : $(diff <(echo "$avant") <(echo "$apres") | head -8)"

exit $echecs
