#!/usr/bin/env bash
# Builds zoviv and zoviv-cli for 64-bit Windows in build-windows/, runs the
# suite under Wine in Xvfb, and leaves the portable zip there. Needs the
# native build in build/ (its icon renderer and zoviv-cli).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
source scripts/dependances.sh
installer_paquets "${PAQUETS_WINDOWS[@]}"
qt=$(scripts/qt_windows.sh | tail -n 1)
cmake --build build --target zbk_rendu_icones zoviv-cli
export ZBK_QT_WINDOWS=$qt WINEPREFIX=${WINEPREFIX:-$racine/build-windows/wine}
sortie=build-windows
cmake -S . -B "$sortie" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DZBK_WERROR=ON \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DZBK_RENDU_ICONES="$racine/build/tools/rendu-icones/zbk_rendu_icones" \
  -DZBK_CLI_NATIF="$racine/build/tools/zoviv-cli/zoviv-cli" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$racine/scripts/wine_lance.sh" >/dev/null
xvfb-run -a cmake --build "$sortie"
(cd "$sortie" && xvfb-run -a ctest --output-on-failure -j2 --timeout 300)

# The portable folder: the programs and only what they load.
version=$(sed -n 's/^project(zoviv VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
portable=$sortie/zoviv-$version
rm -rf "$portable"
mkdir -p "$portable/platforms" "$portable/styles"
cp "$sortie/src/app/zoviv.exe" "$sortie/tools/zoviv-cli/zoviv-cli.exe" resources/zbkutil.hlp "$portable/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do cp "$qt/bin/$dll.dll" "$portable/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$portable/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$portable/styles/"
cp /usr/lib/gcc/x86_64-w64-mingw32/12-posix/{libstdc++-6,libgcc_s_seh-1}.dll \
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$portable/"
find "$portable" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
(cd "$sortie" && rm -f "zoviv-$version-windows-x64.zip" && zip -qr "zoviv-$version-windows-x64.zip" "zoviv-$version")
echo "$sortie/zoviv-$version-windows-x64.zip"
