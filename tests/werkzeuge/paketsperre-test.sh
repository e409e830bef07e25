#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fortolan_pakete of tools/pakete.sh while another package manager holds the lock: it says so once,
# waits and installs once the lock is free; a lock held past the wait fails, and so does any other
# error at once. apt-get, dpkg-query and id are stand-ins that only record what they are asked.
set -uo pipefail
wurzel="$(cd "$(dirname "$0")/../.." && pwd)"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
mkdir "$ordner/bin"
cat >"$ordner/bin/dpkg-query" <<'X'
#!/bin/sh
exit 1
X
cat >"$ordner/bin/id" <<'X'
#!/bin/sh
echo 0
X
# Refuses with the lock message as long as the file "gesperrt" holds a number above 0.
cat >"$ordner/bin/apt-get" <<'X'
#!/bin/bash
echo "$*" >>"$APTORDNER/aufrufe"
n="$(cat "$APTORDNER/gesperrt")"
if [ "$n" -gt 0 ]; then
    echo $((n - 1)) >"$APTORDNER/gesperrt"
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4711 (unattended-upgr)" >&2
    exit 100
fi
[ -e "$APTORDNER/kaputt" ] && [[ "$*" == install* ]] && { echo "E: Unable to locate package gibtsnicht" >&2; exit 100; }
exit 0
X
chmod +x "$ordner/bin/"*
fehler=0
lauf() { # locked tries, wait limit; prints the status, the message lines and the calls
    echo "$1" >"$ordner/gesperrt"
    : >"$ordner/aufrufe"
    (
        export PATH="$ordner/bin:$PATH" APTORDNER="$ordner" FORTOLAN_APT_PAUSE=0.05 FORTOLAN_APT_WARTEN="$2"
        FORTOLAN_WURZEL="$wurzel"
        . "$wurzel/tools/pakete.sh"
        fortolan_pakete irgendwas 2>"$ordner/fehler" >/dev/null
    )
    status=$?
    meldungen="$(grep -c 'holds the package lock' "$ordner/fehler")"
    aufrufe="$(wc -l <"$ordner/aufrufe")"
}
lauf 3 60
[ "$status" -eq 0 ] && [ "$meldungen" -eq 1 ] && [ "$aufrufe" -eq 5 ] ||
    { echo "FAIL: lock held for three tries: status $status, $meldungen messages, $aufrufe calls"; fehler=1; }
lauf 0 60
[ "$status" -eq 0 ] && [ "$meldungen" -eq 0 ] && [ "$aufrufe" -eq 2 ] ||
    { echo "FAIL: no lock: status $status, $meldungen messages, $aufrufe calls"; fehler=1; }
lauf 100000 1
[ "$status" -ne 0 ] && [ "$meldungen" -eq 1 ] ||
    { echo "FAIL: lock held past the wait: status $status, $meldungen messages"; fehler=1; }
: >"$ordner/kaputt"
lauf 0 60
[ "$status" -ne 0 ] && [ "$meldungen" -eq 0 ] && [ "$aufrufe" -eq 2 ] ||
    { echo "FAIL: another error: status $status, $meldungen messages, $aufrufe calls"; fehler=1; }
[ $fehler -eq 0 ] && echo "4 passed, 0 failed"
exit $fehler
