#!/usr/bin/env bash
# Tries the Windows packages under Wine, in a fresh prefix, on an X display
# (scripts/paquets_windows.sh --tester runs it under xvfb-run).
# Usage: scripts/essai_paquets_windows.sh BUILD VERSION
#   The Linux zoviv-cli of build/ gives the output expected of zoviv-cli.exe.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
sortie=$1 version=$2
cli_natif=${ZBK_CLI_NATIF:-$racine/build/tools/zoviv-cli/zoviv-cli}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
zip=$sortie/zoviv-$version-windows-x64.zip

essai=$(mktemp -d "$sortie/essai-paquets.XXXXXX")
export WINEPREFIX=$essai/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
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

exit $echecs
