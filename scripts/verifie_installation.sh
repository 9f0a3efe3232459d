#!/usr/bin/env bash
# Installs a build into a staging folder and checks what a desktop needs:
# the programs, the help file, a valid .desktop entry, a valid MIME package
# that maps the game's file names to their types, and the icons.
#   scripts/verifie_installation.sh BUILD_DIR
set -euo pipefail
construction=$1
transit=$(mktemp -d)
trap 'rm -rf "$transit"' EXIT
cmake --install "$construction" --prefix "$transit/usr" >/dev/null
share=$transit/usr/share

for f in bin/zoviv bin/zoviv-cli share/zoviv/zbkutil.hlp share/applications/zoviv.desktop \
  share/mime/packages/zoviv.xml share/icons/hicolor/scalable/apps/zoviv.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-zoviv-equipe.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-zoviv-ordres.svg \
  share/icons/hicolor/scalable/mimetypes/text-x-zoviv-compte-rendu.svg; do
  [ -e "$transit/usr/$f" ] || { echo "absent de l'installation : $f" >&2; exit 1; }
done

# Hints (several main categories) are fine; errors and warnings are not.
sortie=$(desktop-file-validate "$share/applications/zoviv.desktop" || echo "ECHEC")
if echo "$sortie" | grep -Eq 'error:|warning:|ECHEC'; then
  echo "$sortie" >&2
  exit 1
fi
grep -q '^Exec=zoviv %f$' "$share/applications/zoviv.desktop"

xmllint --noout "$share/mime/packages/zoviv.xml"
for f in "$share"/icons/hicolor/scalable/*/*.svg; do xmllint --noout "$f"; done

# The MIME database built from the package must know each kind by its name.
update-mime-database "$share/mime" >/dev/null
for paire in zbki:application/x-zoviv-equipe zbi:application/x-zoviv-equipe \
  zbk:application/x-zoviv-ordres ord:application/x-zoviv-ordres cr:text/x-zoviv-compte-rendu; do
  grep -q "^${paire#*:}:\*\.${paire%%:*}$" "$share/mime/globs" ||
    { echo "type MIME absent pour *.${paire%%:*}" >&2; exit 1; }
done
echo "Installation vérifiée (programme, aide, entrée de bureau, types MIME, icônes)."
