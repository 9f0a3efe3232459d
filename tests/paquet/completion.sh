#!/usr/bin/env bash
# Sources the bash completion of zoviv-cli and checks what it offers for a
# table of command lines, in a folder that holds every kind of file.
#   tests/paquet/completion.sh COMPLETION_FILE
set -uo pipefail
completion=$(realpath "$1")
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cd "$dossier" || exit 1
touch a.zbki B.ZBI c.ord D.ZBK e.cr notes.txt -- -x.ord
mkdir sous && touch sous/f.cr sous/g.txt
# shellcheck source=/dev/null
source "$completion"

echecs=0
# cas "WORDS" "EXPECTED": WORDS as bash words (the last one is being
# completed, '' for an empty one); EXPECTED the offers, sorted, space-separated.
cas() {
  local COMP_WORDS COMP_CWORD COMPREPLY=()
  eval "COMP_WORDS=($1)"
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _zoviv_cli
  local obtenu
  obtenu=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' ')
  if [[ $obtenu != "$2" ]]; then
    echo "ÉCHEC : [$1] donne [$obtenu], attendu [$2]"
    echecs=$((echecs + 1))
  fi
}

cas "zoviv-cli ''" "--help --version -h check help show"
cas "zoviv-cli ch" "check"
cas "zoviv-cli check --" "-- --depuis --json --team"
cas "zoviv-cli show --" "-- --csv --depuis --json"
cas "zoviv-cli show --json -" "-- --csv --depuis --json -0"
# Files of the kind each place takes, whatever the case of the extension.
cas "zoviv-cli check ''" "-x.ord D.ZBK c.ord sous"
cas "zoviv-cli check --json ''" "-x.ord D.ZBK c.ord sous"
cas "zoviv-cli show ''" "-x.ord B.ZBI D.ZBK a.zbki c.ord e.cr sous"
cas "zoviv-cli check --team ''" "B.ZBI a.zbki sous"
cas "zoviv-cli check --team = ''" "B.ZBI a.zbki sous"
cas "zoviv-cli check --team = a" "a.zbki"
cas "zoviv-cli check --team a" "a.zbki"
cas "zoviv-cli show sous/" "sous/f.cr"
# After "--" a word that begins with "-" is a file.
cas "zoviv-cli check -- -" "-x.ord"
# A list of names: any file, or "-" for standard input.
cas "zoviv-cli check --depuis ''" "- -x.ord B.ZBI D.ZBK a.zbki c.ord e.cr notes.txt sous"
cas "zoviv-cli show --depuis = n" "notes.txt"
cas "zoviv-cli help ''" ""
cas "zoviv-cli inconnue ''" ""

if ((echecs)); then
  echo "$echecs cas en échec"
  exit 1
fi
echo "Complétion de zoviv-cli : tous les cas passent."
