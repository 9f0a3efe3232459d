#!/usr/bin/env bash
# The Windows packages, from a Windows build of zoviv and zoviv-cli:
#   BUILD/zoviv-<version>-windows-x64.zip               portable folder
#   BUILD/zoviv-<version>-installation-windows-x64.exe  installer (NSIS)
# Usage: scripts/paquets_windows.sh [--tester] BUILD QT
#   QT: the Qt for Windows folder (scripts/qt_windows.sh prints it).
#   --tester: then tries both packages under Wine in Xvfb, in a fresh prefix.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
tester=non
if [ "${1:-}" = "--tester" ]; then
  tester=oui
  shift
fi
[ $# -eq 2 ] || { echo "usage : $0 [--tester] CONSTRUCTION QT" >&2; exit 2; }
sortie=$(cd "$1" && pwd)
qt=$(cd "$2" && pwd)
mingw=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
mingw_lib=/usr/x86_64-w64-mingw32/lib
systeme_wine=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

# The DLL names a PE file imports, in lower case.
importees() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]'
}

# Checks a portable folder: every DLL that its programs and plugins import is
# in the folder or is part of Windows (Wine's own DLLs stand for Windows', API
# sets are the loader's), and every DLL shipped beside the programs is
# imported by something. Plugins are loaded by name, so they are the roots
# with the programs.
verifier_dll() {
  local dossier=$1 erreurs=0 f nom
  declare -A livrees=() atteintes=()
  for f in "$dossier"/*.dll; do
    nom=$(basename "$f" | tr '[:upper:]' '[:lower:]')
    livrees[$nom]=$f
  done
  local a_voir=("$dossier"/*.exe "$dossier"/*/*.dll)
  while [ ${#a_voir[@]} -gt 0 ]; do
    f=${a_voir[0]}
    a_voir=("${a_voir[@]:1}")
    for nom in $(importees "$f"); do
      if [ -n "${livrees[$nom]:-}" ]; then
        if [ -z "${atteintes[$nom]:-}" ]; then
          atteintes[$nom]=oui
          a_voir+=("${livrees[$nom]}")
        fi
      elif [[ $nom != api-ms-win-* ]] && [ ! -f "$systeme_wine/$nom" ]; then
        echo "DLL manquante : $nom (importée par ${f#"$dossier"/})" >&2
        erreurs=1
      fi
    done
  done
  for nom in "${!livrees[@]}"; do
    if [ -z "${atteintes[$nom]:-}" ]; then
      echo "DLL inutile : $nom (rien ne l'importe)" >&2
      erreurs=1
    fi
  done
  return $erreurs
}

version=$(sed -n 's/.*VersionProgramme = "\(.*\)";/\1/p' "$sortie/generated/zbk/Version.h")
[ -n "$version" ] || { echo "Version introuvable dans $sortie/generated" >&2; exit 1; }
nom=zoviv-$version
portable=$sortie/$nom

# The portable folder: the programs, what they import, the plugins Qt loads
# by name at run time, the help and Qt's own French texts (the file dialogs
# are Qt's, not the system's).
rm -rf "$portable"
mkdir -p "$portable/platforms" "$portable/styles" "$portable/translations"
cp "$sortie/src/app/zoviv.exe" "$sortie/tools/zoviv-cli/zoviv-cli.exe" \
  "$racine/resources/zbkutil.hlp" "$racine/resources/zbkutil-en.hlp" "$portable/"
cp "$qt/plugins/platforms/qwindows.dll" "$portable/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$portable/styles/"
cp /usr/share/qt6/translations/qtbase_fr.qm "$portable/translations/"
# Qt finds its translations from its prefix: the folder itself.
printf '[Paths]\r\nPrefix = .\r\n' >"$portable/qt.conf"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do cp "$qt/bin/$dll.dll" "$portable/"; done
cp "$mingw/libstdc++-6.dll" "$mingw/libgcc_s_seh-1.dll" "$mingw_lib/libwinpthread-1.dll" "$portable/"
find "$portable" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
verifier_dll "$portable"

zip=$sortie/$nom-windows-x64.zip
rm -f "$zip"
(cd "$sortie" && TZ=UTC zip -qrX "$zip" "$nom")
echo "$zip"

# The installer installs the portable folder's files, and its uninstaller
# deletes those files by name, never a whole folder.
nsis=$sortie/nsis
rm -rf "$nsis"
mkdir -p "$nsis"
(
  cd "$portable"
  echo "SetOutPath \"\$INSTDIR\""
  find . -maxdepth 1 -type f | LC_ALL=C sort | sed 's|^\./\(.*\)|File "'"$portable"'/\1"|'
  for d in $(find . -mindepth 1 -type d | LC_ALL=C sort); do
    echo "SetOutPath \"\$INSTDIR\\${d#./}\""
    find "$d" -maxdepth 1 -type f | LC_ALL=C sort | sed 's|^\./\(.*\)|File "'"$portable"'/\1"|'
  done
) >"$nsis/fichiers.nsh"
(
  cd "$portable"
  find . -type f | LC_ALL=C sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
) >"$nsis/suppressions.nsh"
installateur=$sortie/$nom-installation-windows-x64.exe
rm -f "$installateur"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSORTIE="$installateur" \
  -DICONE="$sortie/src/app/icones-windows/zoviv.ico" -DFICHIERS="$nsis/fichiers.nsh" \
  -DSUPPRESSIONS="$nsis/suppressions.nsh" "$racine/packaging/windows/zoviv.nsi"
echo "$installateur"

if [ "$tester" = oui ]; then
  xvfb-run -a -s "-screen 0 1366x768x24" bash "$racine/scripts/essai_paquets_windows.sh" "$sortie" "$version"
fi
