#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fortolan on a session that offers both X11 and Wayland: a virtual X screen (Xvfb, with openbox)
# and weston's headless compositor side by side, as a GNOME session with XWayland has them.
#
#   tools/fenstersystem.sh build/app/Fortolan build/installer/installeintrag/de.fortolan.fortolan.desktop
#
# Checks that Fortolan, with QT_QPA_PLATFORM unset, opens its window on X11; that its window class
# is the StartupWMClass of the menu entry; that QT_QPA_PLATFORM=wayland is honoured; and that a
# second start brings the running window to the front (_NET_ACTIVE_WINDOW). Without xvfb, openbox,
# x11-utils, weston or qt6-wayland it says which and exits with 77, which CTest counts as skipped
# (the thorough run, ./test --gruendlich, installs them). FORTOLAN_ANZEIGE=N takes the display :N.
set -uo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
programm="${1:?the program}"
eintrag="${2:?the desktop entry}"

fehlt=()
command -v Xvfb >/dev/null || fehlt+=(xvfb)
command -v openbox >/dev/null || fehlt+=(openbox)
command -v xprop >/dev/null || fehlt+=(x11-utils)
command -v weston >/dev/null || fehlt+=(weston)
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 || fehlt+=(qt6-wayland)
if [ ${#fehlt[@]} -gt 0 ]; then
    echo "SKIP: the window-system check needs the Debian packages ${fehlt[*]} (./test --gruendlich installs them)"
    exit 77
fi

. "$wurzel/tools/anzeigen.sh"
nummer="${FORTOLAN_ANZEIGE:-}"
[ -n "$nummer" ] || nummer="$(fortolan_freieanzeige)" || exit 1
arbeit="$(mktemp -d)"
pids=()
aufraeumen() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler=0
fail() { echo "FAIL: $*"; fehler=1; }

export XDG_RUNTIME_DIR="$arbeit/laufzeit" HOME="$arbeit/heim"
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$HOME"
unset QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME SESSION_MANAGER
Xvfb ":$nummer" -screen 0 1280x1024x24 -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$nummer"
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$arbeit/openbox.log" 2>&1 &
pids+=($!)
weston --backend=headless-backend.so --socket=fortolan-wl --idle-time=0 --width=1280 --height=1024 \
    >"$arbeit/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/fortolan-wl" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '#' && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/fortolan-wl" ] || { echo "weston did not start:"; cat "$arbeit/weston.log"; exit 1; }
export WAYLAND_DISPLAY=fortolan-wl

# The X window of Fortolan's main window (its class "Fortolan"), waiting up to s seconds.
fensterid() {
    local s="$1" id
    for _ in $(seq $((s * 10))); do
        id="$(xwininfo -root -tree 2>/dev/null | awk '/"Fortolan": \("Fortolan" "Fortolan"\)/ {print $1; exit}')"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
aktiv() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'; }

# 1. Both offered, none chosen: X11.
"$programm" >"$arbeit/erster.log" 2>&1 &
erster=$!
pids+=($erster)
if id="$(fensterid 15)"; then
    echo "ok: with DISPLAY and WAYLAND_DISPLAY set and QT_QPA_PLATFORM unset, the window opens on X11 ($id)"
    klasse="$(xprop -id "$id" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"/\2/p')"
    soll="$(sed -n 's/^StartupWMClass=//p' "$eintrag")"
    [ -n "$klasse" ] && [ "$klasse" = "$soll" ] ||
        fail "window class '$klasse', menu entry's StartupWMClass '$soll'"
    [ "$klasse" = "$soll" ] && echo "ok: window class $klasse is the menu entry's StartupWMClass"
else
    fail "no X11 window of Fortolan within 15 s"
    cat "$arbeit/erster.log"
fi

# 2. A second start brings the first window to the front: another window is active first.
if [ -n "${id:-}" ]; then
    xmessage -geometry 1280x1024+0+0 "davor" >/dev/null 2>&1 &
    pids+=($!)
    davor=""
    for _ in $(seq 50); do
        davor="$(aktiv)"
        [ -n "$davor" ] && [ "$(printf '%d' "$davor")" != "$(printf '%d' "$id")" ] && [ "$(printf '%d' "$davor")" != 0 ] && break
        sleep 0.1
    done
    "$programm" >"$arbeit/zweiter.log" 2>&1 &
    zweiter=$!
    pids+=($zweiter)
    # The running window comes to the front with the keyboard, then the second start's box
    # "Mehrfacher Programmstart" stands over it and has the keyboard.
    gehoben=0 box=""
    for _ in $(seq 100); do
        a="$(aktiv)"
        [ -n "$a" ] && [ "$(printf '%d' "$a")" = "$(printf '%d' "$id")" ] && gehoben=1
        if [ -n "$a" ] && xprop -id "$a" _NET_WM_NAME WM_NAME 2>/dev/null | grep -q 'Mehrfacher Programmstart'; then
            box="$a"
            break
        fi
        sleep 0.05
    done
    stapel="$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')"
    oben=""
    for w in $stapel; do
        [ "$(printf '%d' "$w")" = "$(printf '%d' "$id")" ] && oben=fortolan
        [ "$(printf '%d' "$w")" = "$(printf '%d' "$davor")" ] && oben=davor
    done
    [ "$oben" = fortolan ] && echo "ok: a second start brings the running window in front of the window that was active" ||
        fail "after a second start the running window is not in front (stacking: $stapel)"
    [ "$gehoben" = 1 ] && echo "ok: the running window had the keyboard before the box came" ||
        echo "note: the box came before the running window was seen active"
    [ -n "$box" ] && echo "ok: the box \"Mehrfacher Programmstart\" stands over it with the keyboard" ||
        fail "no active box \"Mehrfacher Programmstart\" after a second start"
    kill "$zweiter" 2>/dev/null
fi
kill "$erster" 2>/dev/null
wait "$erster" 2>/dev/null

# 3. The user's choice holds: QT_QPA_PLATFORM=wayland runs on weston, with no X11 window.
rm -rf "$HOME" && mkdir -p "$HOME"
QT_QPA_PLATFORM=wayland "$programm" >"$arbeit/wayland.log" 2>&1 &
wl=$!
pids+=($wl)
sleep 3
if ! kill -0 "$wl" 2>/dev/null; then
    fail "Fortolan with QT_QPA_PLATFORM=wayland ended"
    cat "$arbeit/wayland.log"
elif fensterid 1 >/dev/null; then
    fail "QT_QPA_PLATFORM=wayland opened an X11 window"
else
    echo "ok: QT_QPA_PLATFORM=wayland runs on Wayland"
fi
kill "$wl" 2>/dev/null

[ "$fehler" = 0 ] && echo "passed" || echo "failed"
exit "$fehler"
