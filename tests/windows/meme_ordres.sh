#!/usr/bin/env bash
# The whole program under Wine: zoviv-pilote.exe makes the classic entry on
# the example team, played by the same script as the Linux zoviv-pilote, and
# saves the same 12,092 bytes; zoviv-cli.exe then shows and checks those
# orders as the Linux zoviv-cli does.
# Usage: meme_ordres.sh LINUX_PILOTE LINUX_CLI WINE_LANCE WINDOWS_PILOTE WINDOWS_CLI SOURCES
set -euo pipefail
pilote=$1 cli=$2 wine=$3 piloteExe=$4 cliExe=$5 sources=$6
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
# Each program in a folder of its own: orders saved beside the team file
# would be offered to the next entry as last week's.
mkdir "$d/linux" "$d/windows"
cp "$sources/examples/zoviv.zbki" "$d/linux/équipe.zbki"
cp "$sources/examples/zoviv.zbki" "$d/windows/équipe.zbki"

# The start-up question answered OUI, a home line-up position by position,
# the penalty taker, then the bonus points, and the save.
script() {
  printf 'modal 6\nclic BoutonDom\nclic BoutonHJNon\n'
  local premier=1 position nom
  while IFS=: read -r position nom; do
    [ $premier = 1 ] || printf 'clic JSuivant\n'
    premier=0
    printf 'taper BoitePosition %s\njoueur %s\n' "$position" "$nom"
  done <<'ONZE'
GB:Jean-Pierre Bréval
LB:Xavier Rouquette
DF:Stéphane Lefèvre
DF:Hervé Castagnède
DF:Mathieu Garnier
MT:Cédric Bonnafé
MT:Sébastien Maurel
MT:Olivier Dumas
AV:Benoît Charrier
AV:Karim Belkacem
AV:Yannick Oudin
ONZE
  printf 'clic BoutonPeno\ntaper QNomJoueur Benoît Charrier\nclic BoutonSuite\n'
  printf 'taper QAvDF 2\ntaper QAvMT 2\ntaper QAvAV 2\nclic BFin\n'
  printf 'clic BOui\ntaper QAvGB 2\ntaper QAvDF 4\nclic BFin\n'
  printf 'sauvegarde %s\nclic BNon\nquitter\n' "$1"
}

# Linux: the program's folders in the temporary one.
script "$d/linux/ordres.ord" >"$d/linux.script"
mkdir -m 700 "$d/run"
QT_QPA_PLATFORM=offscreen LANGUAGE=fr XDG_DATA_HOME="$d/share" XDG_CONFIG_HOME="$d/config" \
  XDG_RUNTIME_DIR="$d/run" ZOVIV_PILOTE="$d/linux.script" \
  "$pilote" "$d/linux/équipe.zbki" 2>"$d/linux.journal" || { cat "$d/linux.journal"; exit 1; }

# Windows: the same script, its names as Windows names.
# Wine's drive Z: is the root of the Linux files.
w() { printf 'Z:%s' "${1//\//\\}"; }
script "$(w "$d/windows/ordres.ord")" >"$d/windows.script"
QT_QPA_PLATFORM=offscreen LANG=fr_FR.UTF-8 LANGUAGE=fr ZOVIV_PILOTE="$(w "$d/windows.script")" \
  "$wine" "$piloteExe" "$(w "$d/windows/équipe.zbki")" 2>"$d/windows.journal" ||
  { cat "$d/windows.journal"; exit 1; }

echecs=0
taille=$(stat -c %s "$d/linux/ordres.ord")
[ "$taille" = 12092 ] || { echo "Linux : $taille octets au lieu de 12092"; echecs=1; }
if ! cmp "$d/linux/ordres.ord" "$d/windows/ordres.ord"; then
  echo "Les ordres enregistrés sous Windows diffèrent de ceux de Linux"
  cat "$d/windows.journal"
  echecs=1
fi

source "$(dirname "$0")/comparer_cli.sh"
cd "$d/windows"
comparer_cli "$cli" "$wine" "$cliExe" "show ordres.ord" "show --json ordres.ord" \
  "check --team équipe.zbki ordres.ord"
exit $echecs
