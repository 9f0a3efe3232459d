#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once per machine, cross-compiled with MinGW-w64
# from Debian's own qt6-base source (the version the Linux program uses), and
# installs it into a cache outside the clone. Prints the cache folder on its
# last line. Does nothing when the cache is complete (its marker is written last).
# Usage: scripts/qt_windows.sh [--dossier]   (--dossier: only print the folder)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
source "$racine/scripts/dependances.sh"

version_qt=6.4.2
# Debian's qt6-base source for the same Qt as the Linux build.
source_debian="qt6-base=6.4.2+dfsg-10"
archive="http://deb.debian.org/debian"
suite=bookworm

# Every option that changes what is installed is part of the cache's name.
# tabletevent: Debian's source lacks the wintab headers. OpenGL off needs
# dynamicgl off too. direct2d stays: Print Support needs its DirectWrite engine.
options_qt=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_opengl=OFF
  -DFEATURE_dynamicgl=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_openssl=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_libb2=OFF
  -DFEATURE_system_md4c=OFF
)
empreinte=$(printf '%s\n' "$source_debian" "${options_qt[@]}" "$(cat "$racine/cmake/mingw-w64-x86_64.cmake")" |
  sha256sum | cut -c1-12)
cache_racine=${ZBK_CACHE_QT_WINDOWS:-/var/cache/zoviv}
prefixe="$cache_racine/qt-windows-$version_qt-$empreinte"
marque="$prefixe/.construction-complete"

if [ "${1:-}" = "--dossier" ]; then
  echo "$prefixe"
  exit 0
fi
if [ -f "$marque" ]; then
  echo "$prefixe"
  exit 0
fi

installer_paquets "${PAQUETS_WINDOWS[@]}"

travail="$cache_racine/travail-qt-windows-$version_qt-$empreinte"
mkdir -p "$travail/sources.list.d" "$travail/lists/partial" "$travail/archives/partial"
# apt stays private to this build: the machine's own sources and lists are untouched.
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive $suite main" \
  >"$travail/sources.list.d/qt-source.list"
apt_prive=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$travail/sources.list.d"
  -o "Dir::State::Lists=$travail/lists" -o "Dir::Cache::Archives=$travail/archives"
  -o APT::Sandbox::User=root)

sources="$travail/sources"
if [ ! -f "$sources/.extrait" ]; then
  rm -rf "$sources"
  mkdir -p "$sources"
  apt-get "${apt_prive[@]}" -qq update
  (cd "$sources" && apt-get "${apt_prive[@]}" -qq source "$source_debian" >/dev/null)
  touch "$sources/.extrait"
fi
arbre=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$arbre" ] || { echo "Source de qt6-base introuvable dans $sources" >&2; exit 1; }

construction="$travail/construction"
rm -rf "$prefixe"
cmake -S "$arbre" -B "$construction" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefixe" "${options_qt[@]}"
cmake --build "$construction"
cmake --install "$construction"
touch "$marque"
# The sources and objects are not needed once Qt is installed.
rm -rf "$travail"
echo "$prefixe"
