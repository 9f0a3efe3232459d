#!/usr/bin/env bash
# A program's --version says its name and the version CMake gave the project,
# its --help a usage, both on standard output with status 0, nothing on
# standard error, and without any display; an unknown option is refused with
# status 2 on standard error.
#   tests/paquet/version.sh PROGRAM NAME VERSION [-v] [-h] [--fichier]
# -v, -h: the program also takes these short forms. --fichier: an option that
# names an existing file is that file (the window program then wants a display).
set -uo pipefail
programme=$(realpath "$1") nom=$2 version=$3
shift 3
versions=(--version) aides=(--help) fichier=0
for o in "$@"; do
  case $o in
    -v) versions+=(-v) ;;
    -h) aides+=(-h) ;;
    --fichier) fichier=1 ;;
  esac
done
erreurs=$(mktemp)
dossier=$(mktemp -d)
trap 'rm -rf "$erreurs" "$dossier"' EXIT
echecs=0

# PROGRAM OPTION: its standard output; $statut and $erreurs as it left them.
sans_affichage() {
  sortie=$(cd "$dossier" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programme" "$1" 2>"$erreurs")
  statut=$?
}
echec() {
  echo "$programme $1 : statut $statut, sortie [$sortie], $2"
  cat "$erreurs"
  echecs=1
}

for o in "${versions[@]}"; do
  sans_affichage "$o"
  [[ $statut -eq 0 && $sortie == "$nom $version" && ! -s $erreurs ]] ||
    echec "$o" "attendu [$nom $version]"
done
for o in "${aides[@]}"; do
  sans_affichage "$o"
  [[ $statut -eq 0 && $sortie == Usage* && ! -s $erreurs ]] || echec "$o" "attendu un usage"
done
sans_affichage --option-inconnue
[[ $statut -eq 2 && -z $sortie && -s $erreurs ]] || echec --option-inconnue "attendu le statut 2"
if [[ $fichier -eq 1 ]]; then
  # Taken as a file to open, it needs a display, which is missing here.
  touch -- "$dossier/--version"
  sans_affichage --version
  [[ $statut -eq 1 && -z $sortie ]] || echec "--version (un fichier)" "attendu un fichier à ouvrir"
fi
[[ $echecs -eq 0 ]] && echo "$nom : ${versions[*]} ${aides[*]} vérifiés"
exit $echecs
