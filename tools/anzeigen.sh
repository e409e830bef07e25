# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start an X server of their own: fortolan_freieanzeige prints the first
# free display number of FORTOLAN_ANZEIGEN ("100-189", the default, or one number; never 0 to 10,
# where desktops and remote sessions live), or says why there is none and fails.
fortolan_freieanzeige() {
    local bereich="${FORTOLAN_ANZEIGEN:-100-189}" von bis n
    if [[ "$bereich" =~ ^[[:space:]]*([0-9]{1,4})[[:space:]]*(-[[:space:]]*([0-9]{1,4})[[:space:]]*)?$ ]]; then
        von=$((10#${BASH_REMATCH[1]}))
        bis=$((10#${BASH_REMATCH[3]:-${BASH_REMATCH[1]}}))
    else
        von=0 bis=-1
    fi
    if [ "$von" -le 10 ] || [ "$bis" -lt "$von" ]; then
        echo "FORTOLAN_ANZEIGEN=$bereich is no range of displays above 10 (such as 100-189)" >&2
        return 1
    fi
    for ((n = von; n <= bis; n++)); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            echo "$n"
            return 0
        fi
    done
    echo "No free display in $von-$bis (FORTOLAN_ANZEIGEN)" >&2
    return 1
}
