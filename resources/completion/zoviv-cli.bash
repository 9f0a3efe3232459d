# Bash completion of zoviv-cli: its commands, its options, and the files of
# the kind each place takes (team files after --team, orders files for check).
# Installed as "zoviv-cli" in bash-completion's completions folder, which
# loads it the first time zoviv-cli is completed.

# _zoviv_cli_fichiers EXTENSION...: the folders, and the files whose names
# end with one of the extensions in any case (EQUIPE.ZBKI is a team file).
_zoviv_cli_fichiers() {
  local IFS=$'\n' f e
  COMPREPLY+=($(compgen -d -- "$cur"))
  for f in $(compgen -f -- "$cur"); do
    [[ -d $f ]] && continue
    for e; do
      if [[ ${f,,} == *."$e" ]]; then
        COMPREPLY+=("$f")
        break
      fi
    done
  done
  # Quoting of odd names, and a slash after a folder so completion goes on
  # inside it. Only a running completion has options to set.
  compopt -o filenames 2>/dev/null || true
}

_zoviv_cli() {
  COMPREPLY=()
  local cur=${COMP_WORDS[COMP_CWORD]}
  local prec=${COMP_WORDS[COMP_CWORD - 1]}

  if ((COMP_CWORD == 1)); then
    COMPREPLY=($(compgen -W 'show check help --help -h --version' -- "$cur"))
    return
  fi
  local commande=${COMP_WORDS[1]}
  [[ $commande == show || $commande == check ]] || return

  # "--team=FILE", "--depuis=LIST": bash splits the word at "=" (COMP_WORDBREAKS).
  if [[ $cur == = && ($prec == --team || $prec == --depuis) ]]; then
    cur=""
  elif [[ $prec == = ]] && ((COMP_CWORD >= 3)); then
    prec=${COMP_WORDS[COMP_CWORD - 2]}
  fi

  case $prec in
    --team)
      _zoviv_cli_fichiers zbki zbi
      return
      ;;
    --depuis)
      # A list of names, or "-" for standard input.
      [[ -z $cur || $cur == - ]] && COMPREPLY=(-)
      local IFS=$'\n'
      COMPREPLY+=($(compgen -f -- "$cur"))
      compopt -o filenames 2>/dev/null || true
      return
      ;;
  esac

  # After "--" every word is a file.
  local i options=1
  for ((i = 2; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && options=0
  done

  if ((options)) && [[ $cur == -* ]]; then
    case $commande in
      show) COMPREPLY=($(compgen -W '--json --csv --depuis -0 --' -- "$cur")) ;;
      check) COMPREPLY=($(compgen -W '--json --team --depuis -0 --' -- "$cur")) ;;
    esac
    return
  fi

  case $commande in
    show) _zoviv_cli_fichiers zbki zbi ord zbk cr ;;
    check) _zoviv_cli_fichiers ord zbk ;;
  esac
}

complete -F _zoviv_cli zoviv-cli
