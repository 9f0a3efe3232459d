#!/usr/bin/env bash
# The hand-over side by side with its floor: a second `zoviv FILE` that gives
# its file to the running program, against a plain C client sending the same
# message to the same socket (bench/client_remise.c). The two run in turn,
# $essais pairs (21 by default), each first every other pair. Timed on the
# clock: from the start of the second program (or the client) until the
# running program has painted the sheet and flushed it (the running program
# has bench/fin_affichage preloaded, which writes a mark to a FIFO at each new
# sheet painted); and until the second program has ended (it has handed the
# file over). The CPU time (perf stat task-clock) is the second program's
# alone, from another run. Minimum and median of each pair's ratio. The
# sheets stay open: the k-th of both sides costs the same.
#
#   bench/remise.sh [BUILD]      BUILD: a configured build with zoviv (./build)
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build}
essais=${ZBK_BENCH_ESSAIS:-21}
ninja -C "$construction" zoviv client_remise fin_affichage >/dev/null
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

marque=$session/marque
mkfifo "$marque"
exec 3<>"$marque"
LD_PRELOAD=$construction/bench/libfin_affichage.so ZBK_FIN=marque ZBK_MARQUE=$marque \
  "$zoviv" >/dev/null 2>&1 </dev/null &
premier=$!
for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || { echo "no running zoviv listens on $socket" >&2; exit 1; }

avec_perf=false
perf stat -x, -e task-clock true >/dev/null 2>&1 && avec_perf=true
# "CPU_MS PAINTED_MS ENDED_MS" of the command: the clock of a run of its own,
# without perf, whose start would count, until the command ends and until the
# running program's mark; the CPU time of another run under perf.
mesurer() {
  local debut fin peint cpu=0 octet
  debut=$(date +%s%N)
  "$@" >/dev/null 2>&1
  fin=$(date +%s%N)
  read -r -N 1 -t 30 -u 3 octet || { echo "no sheet painted after: $*" >&2; exit 1; }
  peint=$(date +%s%N)
  if $avec_perf; then
    cpu=$(perf stat -x, -e task-clock "$@" 2>&1 >/dev/null | awk -F, '/task-clock/ {print $1}')
    read -r -N 1 -t 30 -u 3 octet || { echo "no sheet painted after: $*" >&2; exit 1; }
  fi
  echo "$cpu $(((peint - debut) / 1000)) $(((fin - debut) / 1000))" |
    awk '{printf "%.3f %.3f %.3f\n", $1, $2 / 1000, $3 / 1000}'
}

resultats=$session/resultats
for ((k = 0; k < essais; ++k)); do
  if ((k % 2 == 0)); then
    mesurer "$zoviv" "$fichier" >"$session/z"
    mesurer "$client" "$socket" "$fichier" >"$session/c"
  else
    mesurer "$client" "$socket" "$fichier" >"$session/c"
    mesurer "$zoviv" "$fichier" >"$session/z"
  fi
  echo "$(cat "$session/z") $(cat "$session/c")" >>"$resultats"
done

# Medians of each side, then min and median of the ratios: until painted,
# until ended, CPU.
awk '
  function median(a, m,   t, i, j, x) {
    for (i = 1; i <= m; ++i) t[i] = a[i]
    for (i = 1; i <= m; ++i) for (j = i + 1; j <= m; ++j) if (t[j] < t[i]) { x = t[i]; t[i] = t[j]; t[j] = x }
    return t[int((m + 1) / 2)]
  }
  function minimum(a, m,   i, x) {
    x = a[1]
    for (i = 2; i <= m; ++i) if (a[i] < x) x = a[i]
    return x
  }
  { ++m; zc[m] = $1; zp[m] = $2; zf[m] = $3; cc[m] = $4; cp[m] = $5; cf[m] = $6
    rp[m] = $2 / $5; rf[m] = $3 / $6; rc[m] = ($4 > 0) ? $1 / $4 : 0 }
  END {
    printf "pairs: %d\n", m
    printf "second zoviv: until painted %.2f ms, until ended %.2f ms, CPU %.2f ms\n", median(zp, m), median(zf, m), median(zc, m)
    printf "C client:     until painted %.2f ms, until ended %.2f ms, CPU %.2f ms\n", median(cp, m), median(cf, m), median(cc, m)
    printf "ratio until painted: median %.2f (min %.2f)   target <= 1.3\n", median(rp, m), minimum(rp, m)
    printf "ratio until ended:   median %.2f (min %.2f)\n", median(rf, m), minimum(rf, m)
    printf "ratio CPU:           median %.2f (min %.2f)\n", median(rc, m), minimum(rc, m)
  }' "$resultats"
