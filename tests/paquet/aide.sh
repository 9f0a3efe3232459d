#!/usr/bin/env bash
# The help file: well-formed enough for the help window, topic 1 present,
# and every link inside it leads to a section that exists.
#   tests/paquet/aide.sh HELP_FILE
set -uo pipefail
aide=$1
echecs=0
grep -q 'id="contexte-1"' "$aide" || { echo "sujet 1 (id=\"contexte-1\") absent"; echecs=1; }
ancres=$(grep -o 'id="[^"]*"' "$aide" | sed 's/id="\(.*\)"/\1/' | sort)
doublons=$(echo "$ancres" | uniq -d)
[ -z "$doublons" ] || { echo "ancres en double : $doublons"; echecs=1; }
for lien in $(grep -o 'href="#[^"]*"' "$aide" | sed 's/href="#\(.*\)"/\1/' | sort -u); do
  grep -qx "$lien" <<<"$ancres" || { echo "lien vers une section absente : #$lien"; echecs=1; }
done
# Tags that the help window needs closed, counted open and closed.
for balise in table ul ol h2 h3 p; do
  ouvertes=$(grep -o "<$balise[ >]" "$aide" | wc -l)
  fermees=$(grep -o "</$balise>" "$aide" | wc -l)
  [ "$ouvertes" -eq "$fermees" ] || { echo "<$balise> : $ouvertes ouvertes, $fermees fermées"; echecs=1; }
done
((echecs == 0)) && echo "Aide : sujet 1, liens et balises corrects."
exit $echecs
