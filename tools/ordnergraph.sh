#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders of app/ and which of them include which, read from the #include lines: one line per
# folder with the folders it includes (and how many lines do so), then the folders from the bottom
# up. A file at the top of app/ (lotto.h, main.cpp) stands for itself. An include names a file of
# app/ by its path there, or by its bare name one beside it or at the top; anything else (common/, generated
# headers, Qt) is no edge. Fails, naming the folders in the loop, when a folder includes one that
# includes it, however far round.
# Usage: tools/ordnergraph.sh [folder, default app/ beside this script]
set -uo pipefail
wurzel="${1:-$(dirname "$0")/../app}"
if [ ! -d "$wurzel" ]; then
    echo "ordnergraph: no folder $wurzel" >&2
    exit 2
fi
cd "$wurzel" || exit 2

quellen() { find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) "$@"; }

# One line "from to" per include line that crosses folders.
kanten() {
    local datei ordner ziel zielordner
    while IFS= read -r -d '' datei; do
        datei="${datei#./}"
        if [[ "$datei" == */* ]]; then ordner="${datei%%/*}"; else ordner="$datei"; fi
        while IFS= read -r ziel; do
            if [[ "$ziel" == */* ]] && [ -f "$ziel" ]; then
                zielordner="${ziel%%/*}"
            elif [[ "$ziel" != */* ]] && [[ "$datei" == */* ]] && [ -f "$(dirname "$datei")/$ziel" ]; then
                zielordner="$ordner"
            elif [[ "$ziel" != */* ]] && [ -f "$ziel" ]; then
                zielordner="$ziel"
            else
                continue
            fi
            [ "$zielordner" != "$ordner" ] && echo "$ordner $zielordner"
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$datei")
    done < <(quellen -print0 | sort -z)
}

alle="$(kanten | sort)"
ordner="$(quellen | sed 's|^\./||; s|/.*||' | sort -u)"
for o in $ordner; do
    ziele="$(awk -v o="$o" '$1 == o { n[$2]++ } END { for (z in n) printf "%s(%d) ", z, n[z] }' <<<"$alle" |
        tr ' ' '\n' | sort | tr '\n' ' ')"
    printf '%-14s -> %s\n' "$o" "${ziele:-(none)}"
done

# tsort lists each folder after those it includes, and names the loop when there is one.
meldung="$(mktemp)" || exit 2
reihenfolge="$( { uniq <<<"$alle"; for o in $ordner; do echo "$o $o"; done; } | tsort 2>"$meldung")"
status=$?
schleife="$(cat "$meldung")"
rm -f "$meldung"
if [ $status -ne 0 ] || [ -n "$schleife" ]; then
    echo "FAIL: a folder includes one that includes it:"
    grep -v 'input contains a loop' <<<"$schleife" | sed 's/^tsort: /  /'
    exit 1
fi
echo "From the bottom up: $(tac <<<"$reihenfolge" | tr '\n' ' ')"
