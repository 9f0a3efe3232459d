#!/usr/bin/env bash
# Installs what is missing, builds, and starts zoviv on FILE (or the example team).
#   ./run.sh [FILE]
set -euo pipefail
racine=$(cd "$(dirname "$0")" && pwd)
source "$racine/scripts/dependances.sh"

installer_paquets "${PAQUETS_PROGRAMME[@]}"
cmake -S "$racine" -B "$racine/build-run" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZBK_TESTS=OFF >/dev/null
cmake --build "$racine/build-run" --target zoviv

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "zoviv : aucun affichage graphique (DISPLAY ou WAYLAND_DISPLAY) ; lancez-le depuis une session graphique." >&2
  exit 1
fi
if [ $# -eq 0 ]; then
  set -- "$racine/examples/zoviv.zbki"
fi
exec "$racine/build-run/src/app/zoviv" "$@"
