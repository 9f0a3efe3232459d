#!/usr/bin/env bash
# The English help is a translation of the French one, not a summary: the
# same sections in the same order, the same links, and as many paragraphs,
# list items, table rows and marked words.
#   tests/paquet/aide_traduite.sh FRENCH_HELP ENGLISH_HELP
set -uo pipefail
francais=$1
anglais=$2
echecs=0
for motif in 'id="[^"]*"' 'href="#[^"]*"'; do
  if ! diff <(grep -o "$motif" "$francais") <(grep -o "$motif" "$anglais") >/dev/null; then
    echo "pas les mêmes $motif :"
    diff <(grep -o "$motif" "$francais") <(grep -o "$motif" "$anglais")
    echecs=1
  fi
done
for balise in p li tr td th h2 h3 ol ul table b i code; do
  fr=$(grep -o "<$balise[ >]" "$francais" | wc -l)
  en=$(grep -o "<$balise[ >]" "$anglais" | wc -l)
  [ "$fr" -eq "$en" ] || { echo "<$balise> : $fr en français, $en en anglais"; echecs=1; }
done
((echecs == 0)) && echo "Aide anglaise : mêmes sections, liens et paragraphes que la française."
exit $echecs
