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
# The Wine prefix is made once, before anything runs in it, and one Wine
# server serves the whole run: each test starts quickly, and none races the
# server's own end.
mkdir -p "$WINEPREFIX"
/usr/lib/wine/wineserver -p
trap '/usr/lib/wine/wineserver -k || true' EXIT
xvfb-run -a scripts/wine_lance.sh wineboot --init
xvfb-run -a cmake --build "$sortie"
# The whole journal only when something failed; it stays in build-windows/.
journal=$sortie/suite-wine.log
if ! (cd "$sortie" && xvfb-run -a ctest --output-on-failure -j2 --timeout 300) >"$journal" 2>&1; then
  cat "$journal"
  exit 1
fi
grep -E 'tests passed' "$journal"
echo "sous Wine : $(grep -cE ' - .*\(Skipped\)$' "$journal") entrées montrées sautées, chacune avec sa raison"


# The portable zip and the installer, tried under Wine.
scripts/paquets_windows.sh --tester "$sortie" "$qt"
