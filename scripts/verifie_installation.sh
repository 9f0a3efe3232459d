#!/usr/bin/env bash
# Installs a build into a staging folder and checks what a desktop and a
# distribution need: the programs, the help file, a valid .desktop entry and
# AppStream metainfo under the application id, a valid MIME package that maps
# the game's file names to their types, the icons, the manual pages (no
# warning from man or groff) and the bash completion.
#   scripts/verifie_installation.sh BUILD_DIR
set -euo pipefail
construction=$1
transit=$(mktemp -d)
trap 'rm -rf "$transit"' EXIT
cmake --install "$construction" --prefix "$transit/usr" >/dev/null
share=$transit/usr/share

# The id and the version as the programs were built with them.
version_h=$construction/generated/zbk/Version.h
id=$(sed -n 's/.*IdApplication = "\(.*\)";/\1/p' "$version_h")
version=$(sed -n 's/.*VersionProgramme = "\(.*\)";/\1/p' "$version_h")
[ -n "$id" ] && [ -n "$version" ] || { echo "id ou version introuvable dans $version_h" >&2; exit 1; }

for f in bin/zoviv bin/zoviv-cli share/zoviv/zbkutil.hlp share/zoviv/zbkutil-en.hlp share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml \
  share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-zoviv-equipe.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-zoviv-ordres.svg \
  share/icons/hicolor/scalable/mimetypes/text-x-zoviv-compte-rendu.svg \
  share/man/man1/zoviv.1.gz share/man/man1/zoviv-cli.1.gz \
  share/man/fr/man1/zoviv.1.gz share/man/fr/man1/zoviv-cli.1.gz \
  share/bash-completion/completions/zoviv-cli share/doc/zoviv/copyright share/doc/zoviv/changelog.gz; do
  [ -e "$transit/usr/$f" ] || { echo "absent de l'installation : $f" >&2; exit 1; }
done

# Hints (several main categories) are fine; errors and warnings are not.
bureau=$share/applications/$id.desktop
sortie=$(desktop-file-validate "$bureau" || echo "ECHEC")
if echo "$sortie" | grep -Eq 'error:|warning:|ECHEC'; then
  echo "$sortie" >&2
  exit 1
fi
grep -q '^Exec=zoviv %f$' "$bureau"
grep -qx "Icon=$id" "$bureau"

# The metainfo alone, then with the desktop entry and icon it names. Strict:
# an info or a warning fails as an error does. The one pedantic hint left,
# cid-contains-uppercase-letter, is the reverse-DNS convention's capital
# (io.github.zoviv.Zoviv), the form Flatpak and D-Bus names use.
appstreamcli validate --no-net --strict "$share/metainfo/$id.metainfo.xml" >/dev/null
appstreamcli validate-tree --no-net --strict "$transit" >/dev/null
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml"

# Manual pages: no warning from man, nor from groff with every warning on.
for page in "$share"/man/man1/*.1.gz "$share"/man/fr/man1/*.1.gz; do
  avertissements=$( { LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >/dev/null; } 2>&1)
  avertissements+=$(zcat "$page" | groff -ww -K utf8 -man -z 2>&1)
  if [ -n "$avertissements" ]; then
    echo "$page :" >&2
    echo "$avertissements" >&2
    exit 1
  fi
  zcat "$page" | grep -q "^\.TH .* \"zoviv $version\"" || { echo "$page : pas de version $version" >&2; exit 1; }
done

bash -n "$share/bash-completion/completions/zoviv-cli"

xmllint --noout "$share/mime/packages/$id.xml"
for f in "$share"/icons/hicolor/scalable/*/*.svg; do xmllint --noout "$f"; done

# The MIME database built from the package must know each kind by its name.
XDG_DATA_DIRS="$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" update-mime-database "$share/mime" >/dev/null
for paire in zbki:application/x-zoviv-equipe zbi:application/x-zoviv-equipe \
  zbk:application/x-zoviv-ordres ord:application/x-zoviv-ordres cr:text/x-zoviv-compte-rendu; do
  grep -q "^${paire#*:}:\*\.${paire%%:*}$" "$share/mime/globs" ||
    { echo "type MIME absent pour *.${paire%%:*}" >&2; exit 1; }
done
echo "Installation vérifiée (programmes, aide, entrée de bureau, métadonnées AppStream, types MIME," \
  "icônes, pages de manuel, complétion)."
