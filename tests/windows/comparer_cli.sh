# comparer_cli LINUX_CLI WINE_LANCE WINDOWS_CLI ARGS...: each ARGS (one
# string, split at spaces) given to both programs in the current folder;
# their outputs and statuses must be the same. Sets echecs=1 when not.
comparer_cli() {
  local natif=$1 wine=$2 exe=$3 args attendu obtenu
  shift 3
  for args in "$@"; do
    # shellcheck disable=SC2086
    attendu=$("$natif" $args 2>&1; echo "statut $?")
    # shellcheck disable=SC2086
    obtenu=$("$wine" "$exe" $args 2>&1; echo "statut $?")
    if [ "$attendu" != "$obtenu" ]; then
      echo "zoviv-cli $args : sorties différentes"
      diff <(echo "$attendu") <(echo "$obtenu") | head -20
      echecs=1
    fi
  done
}
