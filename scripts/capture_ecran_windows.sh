#!/usr/bin/env bash
# Takes the Windows program's screenshots under Wine: the portable folder's
# zoviv.exe on the example team, the entry started and the first four
# footballers typed (much as scripts/capture_ecran.sh does on Linux), at 96 and
# at 144 dots per inch (Wine's LogPixels; Qt scales per monitor), on screens
# of the same size in points (1366x768 at 96, 2049x1152 at 144).
#   scripts/capture_ecran_windows.sh [PORTABLE_DIR] [DOCS_DIR]
#   (build-windows/zoviv-<version>, docs: docs/windows-96dpi.png and
#   docs/windows-144dpi.png)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
portable=${1:-$(find "$racine/build-windows" -maxdepth 1 -type d -name 'zoviv-*' | head -n 1)}
portable=$(cd "$portable" && pwd)
docs=${2:-$racine/docs}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

bac=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
xvfb=""
# Each step may fail (nothing left to end): the folder goes anyway.
fin() {
  "$wineserver" -k 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$bac"
}
trap fin EXIT

capturer() {
  local dpi=$1 ecran=$2 sortie=$3 n=90
  export WINEPREFIX=$bac/wine-$dpi
  while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  export DISPLAY=:$n
  Xvfb "$DISPLAY" -screen 0 "${ecran}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  "$wine" wineboot --init >/dev/null 2>&1
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  "$wineserver" -w
  cp "$racine/examples/zoviv.zbki" "$bac/équipe.zbki"
  (cd "$bac" && "$wine" "$portable/zoviv.exe" équipe.zbki >/dev/null 2>&1) &
  local question
  question=$(timeout 60 xdotool search --sync --name '^Création Equipe$' | head -n 1)
  xdotool windowfocus "$question" key Return
  timeout 20 xdotool search --sync --name '^ZBK Util' >/dev/null
  sleep 3 # the sheets' first paint
  # The Linux picture's keys; Windows' radio buttons keep the arrows inside
  # their group, so they give away with the offside trap: no libero then.
  xdotool key --delay 200 space Down space
  for joueur in "g jean-p" "d herv" "d st" "m oliv"; do
    xdotool key --delay 200 "${joueur%% *}" Return
    xdotool type --delay 100 "${joueur#* }"
    sleep 1 # the list of names opens
    xdotool key --delay 200 Return
  done
  sleep 1
  import -window root "$sortie"
  echo "Capture enregistrée : $sortie"
  "$wineserver" -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}

mkdir -p "$docs"
capturer 96 1366x768 "$docs/windows-96dpi.png"
capturer 144 2049x1152 "$docs/windows-144dpi.png"
