#!/usr/bin/env bash
# Builds the Debian package as a distribution would (Release, installed under
# /usr, Debian's hardening flags), checks that it holds exactly the expected
# files (scripts/paquet_attendu.txt), and has lintian check it: an error or a
# warning fails, apart from those accepted with their reason in
# resources/debian/lintian-overrides.
#   scripts/verifie_paquet.sh [BUILD_DIR]     (build-deb by default; kept, so
#                                              that the next run only relinks)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build-deb}

lanceur=()
command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DZBK_TESTS=OFF -DZBK_BENCH=OFF "${lanceur[@]}" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$construction"

version=$(sed -n 's/.*VersionProgramme = "\(.*\)";/\1/p' "$construction/generated/zbk/Version.h")
paquet=$construction/zoviv_${version}_$(dpkg --print-architecture).deb
rm -f "$paquet"
journal=$(mktemp)
trap 'rm -f "$journal"' EXIT
(cd "$construction" && cpack -G DEB) >"$journal" 2>&1 || { cat "$journal" >&2; exit 1; }
[ -f "$paquet" ] || { cat "$journal" >&2; echo "paquet absent : $paquet" >&2; exit 1; }
echo "Paquet construit : $(basename "$paquet")"

# The files and folders of the package, with their modes, against the list
# checked in (the id of the application is written there as it is).
contenu=$(dpkg-deb -c "$paquet" | awk '{ print $1, $6 }' | LC_ALL=C sort -k2)
if ! diff -u "$racine/scripts/paquet_attendu.txt" <(echo "$contenu"); then
  echo "Le contenu du paquet diffère de scripts/paquet_attendu.txt" >&2
  exit 1
fi

# What dpkg-shlibdeps found: Qt for the window, only the C++ library for
# zoviv-cli.
dpkg-deb -f "$paquet" Depends | grep -q 'libqt6widgets6' ||
  { echo "Dépendances incomplètes : $(dpkg-deb -f "$paquet" Depends)" >&2; exit 1; }

lintian --fail-on error,warning --display-info --tag-display-limit 0 "$paquet"
echo "Paquet vérifié (contenu, dépendances, lintian)."
