#!/usr/bin/env bash
# Saving under kill -9: one program saves an orders file SAUVEGARDES times
# (10,000 by default) while it is killed at random TUES times (300), started
# again after each kill where it stopped. After every kill the file must be
# one whole earlier save, never a mix or a short file; at the end the folder
# must hold the file alone. Run on demand, not by test.sh (about 3 minutes:
# every save flushes the file and the folder).
#
#   bench/sauvegarde_tuee.sh [SAUVEGARDES] [TUES] [nomme]
#
# "nomme" stages every save under a short hidden name instead of an unnamed
# file. Builds the program in build-bench/ (or $ZBK_BENCH_BUILD). Exits 1 on a
# torn file or a leftover.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ZBK_BENCH_BUILD:-$racine/build-bench}
total=${1:-10000}
tues=${2:-300}
mode=${3:-}

cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZBK_QT=OFF -DZBK_TESTS=OFF >/dev/null
ninja -C "$construction" sauvegarde_tuee >/dev/null
programme=$construction/tools/sauvegarde_tuee

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
fichier=$dossier/j12.ord
restes() { find "$dossier" -mindepth 1 ! -name j12.ord | wc -l; }

# The time of one save, so that the kills spread over the whole run.
essai=20
debut=$(date +%s%N)
"$programme" sauver "$fichier" 1 "$essai" $mode
par_sauvegarde=$(( ($(date +%s%N) - debut) / essai ))  # ns
fait=$essai
dechires=0
restes_vus=0
restes_max=0
tues_en_route=0
for i in $(seq "$tues"); do
  "$programme" sauver "$fichier" $((fait + 1)) "$total" $mode &
  pid=$!
  # Uniform between 0 and 1.8 times the time of the saves left shared by the
  # kills left: on a machine whose speed changes under the run, the kills keep
  # pace with the saves and the last one still finds a save to stop.
  delai=$(awk -v p="$par_sauvegarde" -v n="$((total - fait))" -v t="$((tues - i + 1))" \
    -v r="$RANDOM" 'BEGIN { printf "%.6f", r / 32767 * 1.8 * p * n / t / 1e9 }')
  sleep "$delai"
  kill -9 "$pid" 2>/dev/null || true
  # Killed, not done: the kill landed while the program ran.
  statut=0
  wait "$pid" 2>/dev/null || statut=$?
  ((statut == 128 + 9)) && tues_en_route=$((tues_en_route + 1))
  k=$("$programme" lire "$fichier")
  if ((k < 0)); then dechires=$((dechires + 1)); else fait=$k; fi
  r=$(restes)
  restes_vus=$((restes_vus + r))
  ((r > restes_max)) && restes_max=$r
done
# The saves that remain, unkilled: they also clear what the kills left.
"$programme" sauver "$fichier" $((fait + 1)) "$total" $mode
[[ $("$programme" lire "$fichier") == "$total" ]] || dechires=$((dechires + 1))
restes_fin=$(restes)

echo "saves:                 $total (temporary: ${mode:-unnamed, O_TMPFILE})"
echo "kills while saving:    $tues_en_route of $tues"
echo "torn files:            $dechires"
echo "temporaries seen right after a kill: $restes_vus in all, at most $restes_max at once"
echo "leftovers at the end:  $restes_fin"
((dechires == 0 && restes_fin == 0))
