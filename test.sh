#!/usr/bin/env bash
# Installs what is missing, builds, runs the suite, runs it again under
# AddressSanitizer and UndefinedBehaviorSanitizer, runs each fuzz target for a
# bounded time, then builds the Windows program and its packages and runs the
# suite under Wine. Exits non-zero on any failure.
set -euo pipefail
racine=$(cd "$(dirname "$0")" && pwd)
cd "$racine"
source scripts/dependances.sh
installer_paquets "${PAQUETS_PROGRAMME[@]}" "${PAQUETS_TESTS[@]}"

# Twelve targets: four minutes of fuzzing in all.
duree_fuzz=${ZBK_FUZZ_SECONDES:-20}
jobs=$(nproc)
# Every build below (and the package's) reuses objects compiled by earlier runs on this machine.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache

etape() { printf '\n=== %s ===\n' "$*"; }

lancer_suite() {  # DOSSIER
  local journal
  journal=$(mktemp)
  if ! (cd "$1" && ctest --output-on-failure -j"$jobs" --timeout 300) >"$journal" 2>&1; then
    cat "$journal"
    grep -E 'tests passed|tests failed' "$journal" || true
    rm -f "$journal"
    return 1
  fi
  grep -E 'tests passed' "$journal"
  rm -f "$journal"
}

etape "Construction"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZBK_WERROR=ON -DZBK_BENCH=ON >/dev/null
cmake --build build

etape "Suite de tests"
lancer_suite build

etape "Installation dans un dossier de transit"
scripts/verifie_installation.sh build

etape "Paquet Debian"
scripts/verifie_paquet.sh build-deb

etape "Suite de tests sous AddressSanitizer et UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZBK_WERROR=ON \
  -DZBK_SANITIZE=address,undefined >/dev/null
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# No leak suppression: none was ever used in a run (print_suppressions=1 showed none).
lancer_suite build-asan
unset ASAN_OPTIONS UBSAN_OPTIONS

etape "Fuzzing (${duree_fuzz} s par cible)"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZBK_QT=OFF \
  -DZBK_TESTS=OFF -DZBK_FUZZ=ON >/dev/null
cmake --build build-fuzz
echecs_fuzz=()
for cible in build-fuzz/fuzz/fuzz_*; do
  [ -x "$cible" ] || continue
  nom=$(basename "$cible")
  corpus=$(mktemp -d)
  journal=$(mktemp)
  echo "-- $nom"
  graines=fuzz/corpus/$nom
  [ -d "$graines" ] || graines=""
  # The input that made a target fail is kept beside its journal.
  if "$cible" -max_total_time="$duree_fuzz" -rss_limit_mb=2048 -artifact_prefix="$corpus/" \
    "$corpus" $graines >"$journal" 2>&1; then
    tail -n 1 "$journal"
  else
    grep -E 'Invariant|ERROR|SUMMARY|Test unit written' "$journal" || tail -n 20 "$journal"
    mkdir -p build-fuzz/echecs
    cp "$corpus"/crash-* "$corpus"/leak-* "$corpus"/timeout-* "$corpus"/oom-* \
      build-fuzz/echecs/ 2>/dev/null || true
    echecs_fuzz+=("$nom")
  fi
  rm -rf "$corpus" "$journal"
done
if [ ${#echecs_fuzz[@]} -gt 0 ]; then
  echo "Échec du fuzzing : ${echecs_fuzz[*]} (entrées dans build-fuzz/echecs/)"
  exit 1
fi

etape "Windows : Qt pour Windows (construit une fois par machine), construction croisée, suite sous Wine, paquets"
scripts/windows.sh

echo
echo "Tout est passé."
