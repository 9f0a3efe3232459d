#!/usr/bin/env bash
# zoviv-cli check speed: checking N orders files (10,000 by default) against
# reading the same files with cat, in one run, on files generated in a
# temporary folder; then the peak memory for N/10 and N files, which stays
# flat because the files are checked one record at a time.
#
#   bench/cli_check.sh [N]
#
# Builds a Release zoviv-cli without Qt in build-bench/ (or $ZBK_BENCH_BUILD).
# Exits 1 when check takes more than 1.5 times cat.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ZBK_BENCH_BUILD:-$racine/build-bench}
nombre=${1:-10000}
essais=7
cible=1.5

cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZBK_QT=OFF -DZBK_TESTS=OFF >/dev/null
ninja -C "$construction" zoviv-cli genere_ordres >/dev/null
cli=$construction/tools/zoviv-cli/zoviv-cli

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
mkdir "$dossier/petit" "$dossier/grand"
"$construction/tools/genere_ordres" "$dossier/petit" $((nombre / 10))
"$construction/tools/genere_ordres" "$dossier/grand" "$nombre"
cd "$dossier/grand"

# Seconds of the fastest of $essais runs of the command, in this folder.
meilleur() {
  local min="" t
  for _ in $(seq "$essais"); do
    t=$( { TIMEFORMAT=%R; time "$@" >/dev/null; } 2>&1 )
    if [[ -z $min ]] || awk -v t="$t" -v m="$min" 'BEGIN { exit !(t < m) }'; then min=$t; fi
  done
  echo "$min"
}

verifier() { "$cli" check "$@" || [[ $? -eq 1 ]]; }  # 1: some files have faults, as generated
lire() { cat "$@"; }

lire ./*.ord >/dev/null  # the files in the page cache for both
t_cat=$(meilleur lire ./*.ord)
t_check=$(meilleur verifier ./*.ord)
t_equipe=$(meilleur verifier --team "$racine/examples/zoviv.zbki" ./*.ord)
quotient() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ratio=$(quotient "$t_check" "$t_cat")
ratio_equipe=$(quotient "$t_equipe" "$t_cat")

rss() {  # peak resident memory in KiB of check over the files of a folder
  # check exits 1 here: one generated file in ten has a fault.
  (cd "$1" && { /usr/bin/time -f %M "$cli" check ./*.ord >/dev/null || true; } 2>&1 | tail -1)
}

echo "files:              $nombre orders files of 12092 bytes"
echo "cat to /dev/null:   ${t_cat} s (best of $essais)"
echo "zoviv-cli check:    ${t_check} s, ratio ${ratio} (target <= $cible)"
echo "check --team:       ${t_equipe} s, ratio ${ratio_equipe}"
rss_petit=$(rss "$dossier/petit")
rss_grand=$(rss "$dossier/grand")
echo "max RSS of check:   ${rss_petit} KiB for $((nombre / 10)) files, ${rss_grand} KiB for $nombre files"
# What grows is the list of names on the command line, not the records read.
echo "growth per file:    $(( (rss_grand - rss_petit) * 1024 / (nombre - nombre / 10) )) bytes" \
  "(a record is 12092 bytes)"
awk -v r="$ratio" -v c="$cible" 'BEGIN { exit !(r <= c) }'
