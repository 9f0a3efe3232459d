#!/usr/bin/env bash
# zoviv-cli over a whole season, side by side with the floor: the same files
# read by a plain C open/read/close loop (bench/plancher_lecture.c), names
# from the same list. For each size (10,000 and 100,000 orders files by
# default) the three programs run in turn, $essais rounds, page cache warm;
# the best run of each counts. Then the peak memory of check with --depuis,
# which must not grow with the number of files.
#
#   bench/cli_check.sh [N...]
#
# Times are CPU times (perf stat task-clock) when perf is there: on a shared
# machine they hold still where the wall clock does not; the wall-clock best
# is printed beside them. Builds a Release zoviv-cli without Qt in
# build-bench/ (or $ZBK_BENCH_BUILD). Exits 1 when check passes 1.3 times the
# floor or show --json 2 times.
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${ZBK_BENCH_BUILD:-$racine/build-bench}
tailles=("$@")
((${#tailles[@]})) || tailles=(10000 100000)
essais=${ZBK_BENCH_ESSAIS:-7}
cible_check=1.3
cible_json=2.0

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

echec=0
for nombre in "${tailles[@]}"; do
  mkdir -p "$dossier/$nombre"
  "$construction/tools/genere_ordres" "$dossier/$nombre" "$nombre"
  liste=$dossier/liste-$nombre
  find "$dossier/$nombre" -name '*.ord' | sort >"$liste"
  declare -A cpu=() mur=()
  "$plancher" --depuis "$liste" 2>/dev/null  # the files in the page cache for all
  for _ in $(seq "$essais"); do
    for prog in plancher verifier json; do
      case $prog in
        plancher) commande=("$plancher" --depuis "$liste") ;;
        verifier) commande=("$cli" check --depuis "$liste") ;;
        json) commande=("$cli" show --json --depuis "$liste") ;;
      esac
      read -r c m < <(mesurer "${commande[@]}")
      if [[ -z ${cpu[$prog]:-} ]] || awk -v a="$c" -v b="${cpu[$prog]}" 'BEGIN{exit !(a<b)}'; then
        cpu[$prog]=$c
      fi
      if [[ -z ${mur[$prog]:-} ]] || ((m < mur[$prog])); then mur[$prog]=$m; fi
    done
  done
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
  if $avec_perf; then
    r_check=$(ratio "${cpu[verifier]}" "${cpu[plancher]}")
    r_json=$(ratio "${cpu[json]}" "${cpu[plancher]}")
  else
    r_check=$(ratio "${mur[verifier]}" "${mur[plancher]}")
    r_json=$(ratio "${mur[json]}" "${mur[plancher]}")
  fi
  rss=$({ /usr/bin/time -f %M "$cli" check --depuis "$liste" >/dev/null || true; } 2>&1 | tail -1)
  echo "$nombre orders files of 12092 bytes, names from a list, best of $essais:"
  printf '  %-30s %8s ms CPU %6s ms wall\n' "open/read/close floor:" "${cpu[plancher]}" "${mur[plancher]}"
  printf '  %-30s %8s ms CPU %6s ms wall  ratio %s (target <= %s)\n' "zoviv-cli check:" \
    "${cpu[verifier]}" "${mur[verifier]}" "$r_check" "$cible_check"
  printf '  %-30s %8s ms CPU %6s ms wall  ratio %s (target <= %s)\n' "zoviv-cli show --json:" \
    "${cpu[json]}" "${mur[json]}" "$r_json" "$cible_json"
  echo "  peak memory of check --depuis: $rss KiB"
  awk -v r="$r_check" -v c="$cible_check" 'BEGIN { exit !(r <= c) }' || echec=1
  awk -v r="$r_json" -v c="$cible_json" 'BEGIN { exit !(r <= c) }' || echec=1
  rm -rf "${dossier:?}/$nombre"
  unset cpu mur
done
exit "$echec"
