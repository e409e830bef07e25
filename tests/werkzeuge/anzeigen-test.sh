#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fortolan_freieanzeige of tools/anzeigen.sh: the first free display of FORTOLAN_ANZEIGEN, a taken
# one passed over, and no display at all from 0 to 10 or from a setting that is no range.
set -uo pipefail
. "$(dirname "$0")/../../tools/anzeigen.sh"
fehler=0
pruefe() { # name, FORTOLAN_ANZEIGEN, expected output (empty: refused)
    local aus status
    aus="$(FORTOLAN_ANZEIGEN="$2" fortolan_freieanzeige 2>/dev/null)"
    status=$?
    if [ -n "$3" ]; then
        [ $status -eq 0 ] && [ "$aus" = "$3" ] || { echo "FAIL: $1: got '$aus' ($status), want $3"; fehler=1; }
    else
        [ $status -ne 0 ] && [ -z "$aus" ] || { echo "FAIL: $1: got '$aus' ($status), want a refusal"; fehler=1; }
    fi
}
# A display taken by a lock file of its own, far from any real server.
sperre=/tmp/.X9971-lock
if [ -e "$sperre" ]; then
    echo "SKIP: $sperre exists"
    exit 77
fi
: >"$sperre"
trap 'rm -f "$sperre"' EXIT
pruefe "one number" "9970" 9970
pruefe "a range" "9970-9975" 9970
pruefe "blanks around" " 9972 - 9975 " 9972
pruefe "a taken display passed over" "9971-9975" 9972
pruefe "only taken displays" "9971" ""
pruefe "reaches down to the desktops" "5-200" ""
pruefe "display 10" "10" ""
pruefe "upside down" "9975-9970" ""
pruefe "no range" "viele" ""
[ -z "${FORTOLAN_ANZEIGEN+x}" ] && unset FORTOLAN_ANZEIGEN
n="$(fortolan_freieanzeige)" && [ "$n" -ge 100 ] && [ "$n" -le 189 ] || { echo "FAIL: default range gave '$n'"; fehler=1; }
[ $fehler -eq 0 ] && echo "10 passed, 0 failed"
exit $fehler
