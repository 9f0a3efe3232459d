#!/usr/bin/env bash
# The hand-over side by side with its floor: a second `zoviv FILE` that gives
# its file to the running program, against a plain C client sending the same
# message to the same socket (bench/client_remise.c). The two run in turn,
# $essais pairs (21 by default), each until it has ended, that is until the
# running program has the file and was told to open it (not until it has
# painted it); CPU time (perf stat task-clock) and wall time; minimum and
# median of each pair's ratio.
#
#   bench/remise.sh [BUILD]      BUILD: a configured build with zoviv (./build)
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build}
essais=${ZBK_BENCH_ESSAIS:-21}
ninja -C "$construction" zoviv client_remise >/dev/null
zoviv=$construction/src/app/zoviv
client=$construction/tools/client_remise

session=$(mktemp -d)
trap 'kill "$premier" 2>/dev/null; wait 2>/dev/null; rm -rf "$session"' EXIT
mkdir -m 700 "$session/run" "$session/home"
export XDG_RUNTIME_DIR=$session/run HOME=$session/home QT_QPA_PLATFORM=offscreen
export XDG_CONFIG_HOME=$session/home/.config XDG_DATA_HOME=$session/home/.local/share
socket=$XDG_RUNTIME_DIR/$(sed -n 's/.*IdApplication = "\(.*\)".*/\1/p' \
  "$construction/generated/zbk/Version.h").instance
fichier=$racine/examples/zoviv.zbki

"$zoviv" >/dev/null 2>&1 </dev/null &
premier=$!
for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || { echo "no running zoviv listens on $socket" >&2; exit 1; }

avec_perf=false
perf stat -x, -e task-clock true >/dev/null 2>&1 && avec_perf=true
# "CPU_MS WALL_MS" of the command: the wall clock of a run of its own, without
# perf, whose start would count; the CPU time of another under perf.
mesurer() {
  local debut fin cpu=0
  debut=$(date +%s%N)
  "$@" >/dev/null 2>&1
  fin=$(date +%s%N)
  if $avec_perf; then
    cpu=$(perf stat -x, -e task-clock "$@" 2>&1 >/dev/null | awk -F, '/task-clock/ {print $1}')
  fi
  echo "$cpu $(((fin - debut) / 1000))" | awk '{printf "%.3f %.3f\n", $1, $2 / 1000}'
}

resultats=$session/resultats
for ((k = 0; k < essais; ++k)); do
  z=$(mesurer "$zoviv" "$fichier")
  c=$(mesurer "$client" "$socket" "$fichier")
  echo "$z $c" >>"$resultats"
done

# Medians of each side, then min and median of the ratios, CPU then wall.
awk -v n="$essais" '
  function median(a, m,   t, i, j) {
    for (i = 1; i <= m; ++i) t[i] = a[i]
    for (i = 1; i <= m; ++i) for (j = i + 1; j <= m; ++j) if (t[j] < t[i]) { x = t[i]; t[i] = t[j]; t[j] = x }
    return t[int((m + 1) / 2)]
  }
  { ++m; zc[m] = $1; zw[m] = $2; cc[m] = $3; cw[m] = $4
    rc[m] = ($3 > 0) ? $1 / $3 : 0; rw[m] = $2 / $4 }
  END {
    minc = rc[1]; minw = rw[1]
    for (i = 2; i <= m; ++i) { if (rc[i] < minc) minc = rc[i]; if (rw[i] < minw) minw = rw[i] }
    printf "pairs: %d\n", m
    printf "second zoviv: CPU %.2f ms, wall %.2f ms\n", median(zc, m), median(zw, m)
    printf "C client:     CPU %.2f ms, wall %.2f ms\n", median(cc, m), median(cw, m)
    printf "ratio CPU:  median %.2f (min %.2f)\n", median(rc, m), minc
    printf "ratio wall: median %.2f (min %.2f)\n", median(rw, m), minw
  }' "$resultats"
