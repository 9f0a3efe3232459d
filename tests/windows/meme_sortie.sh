#!/usr/bin/env bash
# zoviv-cli.exe under Wine prints what the Linux zoviv-cli prints on the same
# files, byte for byte (binary output, as on Linux). Usage: meme_sortie.sh LINUX_CLI WINE_LANCE WINDOWS_CLI SOURCES
set -euo pipefail
natif=$1 wine=$2 exe=$3 sources=$4
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
cp "$sources/examples/zoviv.zbki" "$d/équipe.zbki"
printf 'rapport de la journée\r\nBut !\r\n' >"$d/j12.cr"
cd "$d"
echecs=0
for args in "show équipe.zbki" "show --json équipe.zbki" "show --csv équipe.zbki" "show j12.cr" \
  "check équipe.zbki" "check --team équipe.zbki absent.ord" "show absent.zbki"; do
  # shellcheck disable=SC2086
  attendu=$("$natif" $args 2>&1; echo "statut $?")
  # shellcheck disable=SC2086
  obtenu=$("$wine" "$exe" $args 2>&1; echo "statut $?")
  if [ "$attendu" != "$obtenu" ]; then
    echo "zoviv-cli $args : sorties différentes"
    diff <(echo "$attendu") <(echo "$obtenu") | head -20
    echecs=1
  fi
done
exit $echecs
