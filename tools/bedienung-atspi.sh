#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tools/bedienung-atspi.py, which drives Fortolan through the accessibility bus as a screen
# reader does, under a virtual screen and a D-Bus session of its own:
#
#   tools/bedienung-atspi.sh [--zuhoeren] [build/app/Fortolan]
#
# FORTOLAN_ANZEIGE=N takes the display :N, otherwise the first free one of FORTOLAN_ANZEIGEN
# (default 100-189; tools/anzeigen.sh). A missing package makes it say so and exit with 77, which
# CTest counts as skipped.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"

fehlt=()
command -v xvfb-run >/dev/null || fehlt+=(xvfb)
command -v dbus-run-session >/dev/null || fehlt+=(dbus)
[ -x /usr/libexec/at-spi-bus-launcher ] || fehlt+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fehlt+=(python3-pyatspi)
if [ ${#fehlt[@]} -gt 0 ]; then
    echo "SKIP: the accessibility bus check needs the Debian packages ${fehlt[*]} (./test installs them)"
    exit 77
fi

. "$wurzel/tools/anzeigen.sh"
nummer="${FORTOLAN_ANZEIGE:-}"
[ -n "$nummer" ] || nummer="$(fortolan_freieanzeige)"
exec xvfb-run -n "$nummer" -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- /usr/bin/python3 "$wurzel/tools/bedienung-atspi.py" "$@"
