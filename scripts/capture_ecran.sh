#!/usr/bin/env bash
# Takes the README's screenshot: zoviv on the example team in a virtual X
# display, the entry started ("OUI" to "Voulez-vous saisir une équipe?"), so
# that the team sheet and the entry window stand side by side, and the first
# four footballers typed, so that the line-up board shows them.
#   scripts/capture_ecran.sh [BUILD_DIR] [OUT.png] [SCREEN]
#   (build, docs/zoviv.png, 1366x768: the docs/ pictures are taken at
#   1366x768 and 1920x1080 into docs/saisie-<SCREEN>.png)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-$racine/build}
sortie=${2:-$racine/docs/zoviv.png}
ecran=${3:-1366x768}
source "$racine/scripts/dependances.sh"
installer_paquets xvfb xdotool imagemagick

# Settings, drafts and the single-instance socket in a folder of their own:
# the picture never depends on, nor changes, the user's.
bac=$(mktemp -d)
export XDG_CONFIG_HOME=$bac/config XDG_DATA_HOME=$bac/data XDG_CACHE_HOME=$bac/cache
export XDG_RUNTIME_DIR=$bac/run TMPDIR=$bac
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY

# A free display number: the first without a lock file.
n=90
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 "${ecran}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
programme=""
trap 'kill $programme $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$bac"' EXIT
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$construction/src/app/zoviv" "$racine/examples/zoviv.zbki" >/dev/null 2>&1 &
programme=$!
question=$(timeout 20 xdotool search --sync --onlyvisible --name '^Création Equipe$' | head -n 1)
xdotool windowfocus "$question" key Return
cadre=$(timeout 20 xdotool search --sync --onlyvisible --name '^ZBK Util' | head -n 1)
sleep 2 # the sheets' first paint
# Home, no offside trap; then each footballer: position letter, Enter, the
# first letters of his name (completed), Enter.
xdotool key --delay 200 space Down space
for joueur in "g jean-p" "l xav" "d st" "d herv"; do
  xdotool key --delay 200 "${joueur%% *}" Return
  xdotool type --delay 100 "${joueur#* }"
  xdotool key --delay 200 Return
done
sleep 1
mkdir -p "$(dirname "$sortie")"
import -window "$cadre" "$sortie"
echo "Capture enregistrée : $sortie"
