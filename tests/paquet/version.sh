#!/usr/bin/env bash
# A program's --version says its name and the version CMake gave the project,
# on standard output, with status 0 and nothing on standard error.
#   tests/paquet/version.sh PROGRAM NAME VERSION
set -uo pipefail
programme=$1 nom=$2 version=$3
erreurs=$(mktemp)
trap 'rm -f "$erreurs"' EXIT
sortie=$(env -u DISPLAY -u WAYLAND_DISPLAY "$programme" --version 2>"$erreurs")
statut=$?
if [[ $statut -ne 0 || $sortie != "$nom $version" || -s $erreurs ]]; then
  echo "$programme --version : statut $statut, sortie [$sortie], attendu [$nom $version]"
  cat "$erreurs"
  exit 1
fi
echo "$nom --version : $sortie"
