#!/usr/bin/env bash
# Builds zoviv and zoviv-cli for 64-bit Windows in build-windows/, runs the
# suite under Wine in Xvfb, and leaves the packages there, tried under Wine.
# Needs the native build in build/ (its icon renderer and zoviv-cli).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
source scripts/dependances.sh
installer_paquets "${PAQUETS_WINDOWS[@]}"
qt=$(scripts/qt_windows.sh | tail -n 1)
cmake --build build --target zbk_rendu_icones zoviv-cli zoviv-pilote
export ZBK_QT_WINDOWS=$qt WINEPREFIX=${WINEPREFIX:-$racine/build-windows/wine}
sortie=build-windows
# Qt's toolchain file chains to this clone's own MinGW one (the cache's was
# written by whichever clone built it).
cmake -S . -B "$sortie" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$racine/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DZBK_WERROR=ON \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DZBK_RENDU_ICONES="$racine/build/tools/rendu-icones/zbk_rendu_icones" \
  -DZBK_CLI_NATIF="$racine/build/tools/zoviv-cli/zoviv-cli" \
  -DZBK_PILOTE_NATIF="$racine/build/tests/app/zoviv-pilote" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$racine/scripts/wine_lance.sh" >/dev/null
# One X server and one Wine server for the whole run, the prefix made once
# before anything runs in it: each test starts quickly, none races the
# server's end, and the X windows Wine's desktop keeps for the server's life
# stay those of the one X server (with a new X server for the tests, after
# the one the prefix was made under, a test once died of an X error).
pid_x=""
fin() {
  /usr/lib/wine/wineserver -k || true
  [ -z "$pid_x" ] || kill "$pid_x" 2>/dev/null || true
}
trap fin EXIT
ecran=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ecran" 2>/dev/null &
pid_x=$!
for _ in $(seq 100); do
  [ -s "$ecran" ] && break
  sleep 0.1
done
[ -s "$ecran" ] || { echo "Xvfb n'a pas démarré" >&2; exit 1; }
export DISPLAY=:$(cat "$ecran")
rm -f "$ecran"
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver -p
scripts/wine_lance.sh wineboot --init
cmake --build "$sortie"
# The whole journal only when something failed; it stays in build-windows/.
journal=$sortie/suite-wine.log
if ! (cd "$sortie" && ctest --output-on-failure -j2 --timeout 300) >"$journal" 2>&1; then
  cat "$journal"
  exit 1
fi
grep -E 'tests passed' "$journal"
echo "sous Wine : $(grep -cE ' - .*\(Skipped\)$' "$journal") entrées montrées sautées, chacune avec sa raison"


# The portable zip and the installer, tried under Wine.
scripts/paquets_windows.sh --tester "$sortie" "$qt"
