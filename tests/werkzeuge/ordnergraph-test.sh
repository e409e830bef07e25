#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/ordnergraph.sh on small made-up trees: a loop of two and one of three folders fail and are
# named, a bare include of a header beside the file or at the top is followed as the compiler does,
# and what is no file of the tree (Qt, common/) is no edge.
set -uo pipefail
werkzeug="$(dirname "$0")/../../tools/ordnergraph.sh"
baum="$(mktemp -d)"
trap 'rm -rf "$baum"' EXIT
fehler=0
bestanden=0

datei() { # path, included names...
    local pfad="$baum/$1"
    shift
    mkdir -p "$(dirname "$pfad")"
    : >"$pfad"
    for z in "$@"; do echo "#include \"$z\"" >>"$pfad"; done
}
pruefe() { # name, want status, lines the output must hold...
    local name="$1" soll="$2" aus status
    shift 2
    aus="$("$werkzeug" "$baum")"
    status=$?
    if [ "$status" -ne "$soll" ]; then
        echo "FAIL: $name: status $status, want $soll"; echo "$aus"; fehler=1; return
    fi
    for zeile in "$@"; do
        if ! grep -qxF -- "$zeile" <<<"$aus"; then
            echo "FAIL: $name: no line '$zeile' in:"; echo "$aus"; fehler=1; return
        fi
    done
    bestanden=$((bestanden + 1))
}
neu() { rm -rf "${baum:?}"/*; }

neu
datei unten/a.h "QString" "meldung.h"
datei unten/a.cpp "a.h"
datei mitte/b.h "unten/a.h" "oben.h"
datei oben.h "unten/a.h"
datei oben/c.cpp "mitte/b.h" "mitte/b.h" "unten/a.h" "c.h"
datei oben/c.h "oben.h"
pruefe "layers" 0 \
    "unten          -> (none)" \
    "mitte          -> oben.h(1) unten(1) " \
    "oben           -> mitte(2) oben.h(1) unten(1) " \
    "oben.h         -> unten(1) " \
    "From the bottom up: unten oben.h mitte oben "

neu
datei eins/a.h "zwei/b.h"
datei zwei/b.cpp "eins/a.h"
datei zwei/b.h
datei drei/c.h "eins/a.h"
pruefe "two folders" 1 "FAIL: a folder includes one that includes it:" "  eins" "  zwei"

neu
datei eins/a.h "zwei/b.h"
datei zwei/b.h "drei/c.h"
datei drei/c.h "eins/a.h"
pruefe "three folders" 1 "FAIL: a folder includes one that includes it:" "  eins" "  zwei" "  drei"

neu
# A bare name beside the file wins over the top: no edge to oben.h here.
datei unten/oben.h
datei unten/a.cpp "oben.h"
datei oben.h "unten/a.h"
pruefe "beside first" 0 "unten          -> (none)" "oben.h         -> (none)"

[ $fehler -eq 0 ] && echo "$bestanden passed, 0 failed"
exit $fehler
