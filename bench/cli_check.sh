#!/usr/bin/env bash
# zoviv-cli over a whole season, side by side with the floor: the same files
# read by a plain C open/read/close loop (bench/plancher_lecture.c), names
# from the same list. For each size (10,000 and 100,000 orders files by
# default) the three programs run in turn, $essais rounds (21 by default),
# page cache warm; each round gives the ratio of check and of show --json to
# the floor run beside it, and the minimum and median of those ratios are
# printed with the median times. Then the peak memory of check with
# --depuis, which must not grow with the number of files.
#
#   bench/cli_check.sh [N...]
#
# Times are CPU times (perf stat task-clock) when perf is there: on a shared
# machine they hold still where the wall clock does not. Builds a Release
# zoviv-cli without Qt in build-bench/ (or $ZBK_BENCH_BUILD). Exits 1 when
# the median ratio of check passes 1.15 or that of show --json 1.5.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ZBK_BENCH_BUILD:-$racine/build-bench}
tailles=("$@")
((${#tailles[@]})) || tailles=(10000 100000)
essais=${ZBK_BENCH_ESSAIS:-21}
cible_check=1.15
cible_json=1.5

cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZBK_QT=OFF -DZBK_TESTS=OFF >/dev/null
ninja -C "$construction" zoviv-cli genere_ordres plancher_lecture >/dev/null
cli=$construction/tools/zoviv-cli/zoviv-cli
plancher=$construction/tools/plancher_lecture

dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
avec_perf=false
if command -v perf >/dev/null && perf stat -x, -e task-clock true >/dev/null 2>&1; then
  avec_perf=true
fi

# "CPU_MS WALL_MS" of one run of the command; check and show exit 1 here:
# one generated file in ten has a fault.
mesurer() {
  local debut fin cpu=0
  debut=$(date +%s%N)
  if $avec_perf; then
    perf stat -x, -e task-clock -o "$dossier/perf" -- "$@" >/dev/null 2>&1 || true
    cpu=$(awk -F, '/task-clock/ { printf "%.1f", $1 }' "$dossier/perf")
  else
    "$@" >/dev/null 2>&1 || true
  fi
  fin=$(date +%s%N)
  echo "$cpu $(((fin - debut) / 1000000))"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
mediane() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
minimum() { printf '%s\n' "$@" | sort -g | head -1; }

echec=0
for nombre in "${tailles[@]}"; do
  mkdir -p "$dossier/$nombre"
  "$construction/tools/genere_ordres" "$dossier/$nombre" "$nombre"
  liste=$dossier/liste-$nombre
  find "$dossier/$nombre" -name '*.ord' | sort >"$liste"
  "$plancher" --depuis "$liste" 2>/dev/null  # the files in the page cache for all
  declare -A temps=()
  r_checks=() r_jsons=()
  for _ in $(seq "$essais"); do
    for prog in plancher verifier json; do
      case $prog in
        plancher) commande=("$plancher" --depuis "$liste") ;;
        verifier) commande=("$cli" check --depuis "$liste") ;;
        json) commande=("$cli" show --json --depuis "$liste") ;;
      esac
      read -r c m < <(mesurer "${commande[@]}")
      $avec_perf || c=$m
      temps[$prog]="${temps[$prog]:-} $c"
      eval "dernier_$prog=$c"
    done
    r_checks+=("$(ratio "$dernier_verifier" "$dernier_plancher")")
    r_jsons+=("$(ratio "$dernier_json" "$dernier_plancher")")
  done
  r_check=$(mediane "${r_checks[@]}")
  r_json=$(mediane "${r_jsons[@]}")
  rss=$({ /usr/bin/time -f %M "$cli" check --depuis "$liste" >/dev/null || true; } 2>&1 | tail -1)
  unite=$($avec_perf && echo "ms CPU" || echo "ms wall")
  echo "$nombre orders files of 12092 bytes, names from a list, $essais rounds in turn (medians):"
  printf '  %-26s %8s %s\n' "open/read/close floor:" "$(mediane ${temps[plancher]})" "$unite"
  printf '  %-26s %8s %s  ratio %s (min %s, target <= %s)\n' "zoviv-cli check:" \
    "$(mediane ${temps[verifier]})" "$unite" "$r_check" "$(minimum "${r_checks[@]}")" "$cible_check"
  printf '  %-26s %8s %s  ratio %s (min %s, target <= %s)\n' "zoviv-cli show --json:" \
    "$(mediane ${temps[json]})" "$unite" "$r_json" "$(minimum "${r_jsons[@]}")" "$cible_json"
  echo "  peak memory of check --depuis: $rss KiB"
  awk -v r="$r_check" -v c="$cible_check" 'BEGIN { exit !(r <= c) }' || echec=1
  awk -v r="$r_json" -v c="$cible_json" 'BEGIN { exit !(r <= c) }' || echec=1
  rm -rf "${dossier:?}/$nombre"
  unset temps
done
exit "$echec"
