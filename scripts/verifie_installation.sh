#!/usr/bin/env bash
# Installs a build into a staging folder and checks what a desktop needs.
#   scripts/verifie_installation.sh BUILD_DIR
set -euo pipefail
construction=$1
transit=$(mktemp -d)
trap 'rm -rf "$transit"' EXIT
cmake --install "$construction" --prefix "$transit/usr" >/dev/null

manque=0
for f in bin/zoviv; do
  [ -e "$transit/usr/$f" ] || { echo "absent de l'installation : $f" >&2; manque=1; }
done
[ $manque -eq 0 ]
echo "Installation complète dans $transit/usr"
