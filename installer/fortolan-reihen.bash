# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for fortolan-reihen: its options, and after --spiel the names of the user's
# games as fortolan-reihen --spiele lists them.

_fortolan_reihen()
{
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --spiel)
            # A name is only compared and quoted, never run through the shell: a game may be
            # called anything.
            local name zitiert
            while IFS= read -r name; do
                printf -v zitiert '%q' "$name"
                if [[ $name == "$cur"* || $zitiert == "$cur"* ]]; then
                    COMPREPLY+=("$zitiert")
                fi
            done < <("$1" --spiele 2>/dev/null)
            return
            ;;
        --datei | --ziehungen)
            _filedir
            return
            ;;
        --vorname | --nachname | --geburtsort | --geburtstag | --geschlecht | --haarfarbe | --haarart | \
            --augenfarbe | --aug2 | --aug3 | --heute | --pruefen | --superzahl | --endziffer)
            return
            ;;
        --zeitraum)
            COMPREPLY=($(compgen -W "erstellung klassen alle" -- "$cur"))
            return
            ;;
    esac

    $split && return

    if [[ $cur == -* || -z $cur ]]; then
        local optionen="--vorname --nachname --geburtsort --geburtstag --geschlecht --haarfarbe --haarart
            --augenfarbe --aug2 --aug3 --sternzeichen --heute --spiel --spiele --datei --pruefen
            --superzahl --endziffer --ziehungen --zeitraum --haeufigkeit --ziehungen-holen --json --help -h --version"
        COMPREPLY=($(compgen -W "$optionen" -- "$cur"))
    fi
} &&
    complete -F _fortolan_reihen fortolan-reihen
