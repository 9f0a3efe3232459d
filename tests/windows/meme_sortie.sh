#!/usr/bin/env bash
# zoviv-cli.exe under Wine prints what the Linux zoviv-cli prints on the same
# files, byte for byte (binary output, as on Linux). Usage: meme_sortie.sh LINUX_CLI WINE_LANCE WINDOWS_CLI SOURCES
set -euo pipefail
natif=$1 wine=$2 exe=$3 sources=$4
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
cp "$sources/examples/zoviv.zbki" "$d/équipe.zbki"
printf 'rapport de la journée\r\nBut !\r\n' >"$d/j12.cr"
source "$(dirname "$0")/comparer_cli.sh"
cd "$d"
echecs=0
comparer_cli "$natif" "$wine" "$exe" "show équipe.zbki" "show --json équipe.zbki" \
  "show --csv équipe.zbki" "show j12.cr" "check équipe.zbki" \
  "check --team équipe.zbki absent.ord" "show absent.zbki"
exit $echecs
