#!/usr/bin/env bash
# Replays the checked-in corpus of each fuzz target through a build
# instrumented for coverage (clang source-based coverage) and prints the line
# coverage of every parser of outside input: the formats, the rules (drafts
# included), zoviv-cli and the platform's plain parts (the single instance's
# message, the settings' values).
#   scripts/couverture_fuzz.sh [BUILD_FOLDER]     (default: build-couverture)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$racine/build-couverture}

CXX=clang++ cmake -S "$racine" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZBK_QT=OFF -DZBK_TESTS=OFF -DZBK_FUZZ=ON -DZBK_COUVERTURE=ON >/dev/null
cmake --build "$build" >/dev/null

profils=$(mktemp -d)
trap 'rm -rf "$profils"' EXIT
objets=()
for cible in "$build"/fuzz/fuzz_*; do
  [ -x "$cible" ] || continue
  nom=$(basename "$cible")
  corpus=$racine/fuzz/corpus/$nom
  [ -d "$corpus" ] || { echo "$nom : pas de corpus" >&2; exit 1; }
  # -runs=0: each input of the corpus once, nothing new.
  LLVM_PROFILE_FILE="$profils/$nom-%p.profraw" "$cible" -runs=0 "$corpus" >/dev/null 2>&1
  # The first binary is named alone, the others after -object.
  if [ ${#objets[@]} -eq 0 ]; then objets=("$cible"); else objets+=(-object "$cible"); fi
done
llvm-profdata merge -sparse "$profils"/*.profraw -o "$profils/fuzz.profdata"

sources=("$racine/src/formats" "$racine/src/rules" "$racine/tools" "$racine/src/platform/brut")
# The targets themselves and what they include from the system are not counted.
rapport=$(llvm-cov report "${objets[@]}" -instr-profile="$profils/fuzz.profdata" \
  -ignore-filename-regex='(^/usr/|/fuzz/)' "${sources[@]}" 2>/dev/null)
echo "$rapport" | sed "s|$racine/||"
# TOTAL: regions, missed, cover, functions, missed, executed, lines, missed, cover.
echo "$rapport" | awk '$1 == "TOTAL" {
  printf "\nCouverture des lignes (src/formats, src/rules, tools/, src/platform/brut) : %s (%d lignes sur %d)\n",
         $10, $8 - $9, $8 }'
# The entry model alone: every action and step the fuzzer drives.
echo "$rapport" | awk '$1 ~ /rules\/ModeleSaisie\.cpp$/ {
  printf "Couverture des lignes du modèle de saisie (src/rules/ModeleSaisie.cpp) : %s (%d lignes sur %d)\n",
         $10, $8 - $9, $8 }'
# What parses outside input, the writers (orders, CSV) and the table of error
# messages left out: the figure the README gives.
lecteurs=$(llvm-cov report "${objets[@]}" -instr-profile="$profils/fuzz.profdata" \
  -ignore-filename-regex='(^/usr/|/fuzz/|/Ecriture\.cpp$|/Csv\.cpp$|/Erreurs\.(cpp|h)$)' \
  "${sources[@]}" 2>/dev/null)
echo "$lecteurs" | awk '$1 == "TOTAL" {
  printf "Couverture des lignes des lecteurs d'"'"'entrées extérieures (sans Ecriture.cpp, Csv.cpp, Erreurs.cpp) : %s (%d lignes sur %d)\n",
         $10, $8 - $9, $8 }'
