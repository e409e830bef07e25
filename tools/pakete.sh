# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by ./run, ./test and ./paket: installs the Debian packages Fortolan needs, only when missing.
fortolan_pakete() {
    local fehlend=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Missing packages (${fehlend[*]}): run as root or install sudo." >&2; return 1; }
        sudo="sudo"
    fi
    echo "Installing: ${fehlend[*]}"
    fortolan_apt $sudo apt-get update -qq || return 1
    fortolan_apt $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${fehlend[@]}"
}

# fortolan_apt COMMAND...: runs an apt command; while another package manager holds its lock (a
# desktop's automatic updates), says so once and tries again every few seconds, for at most
# FORTOLAN_APT_WARTEN seconds (300 unless set).
fortolan_apt() {
    local frist="${FORTOLAN_APT_WARTEN:-300}" pause="${FORTOLAN_APT_PAUSE:-5}" anfang=$SECONDS gesagt=0
    local protokoll status
    protokoll="$(mktemp)"
    while :; do
        "$@" 2>&1 | tee "$protokoll"
        status=${PIPESTATUS[0]}
        if [ "$status" -ne 0 ] && [ $((SECONDS - anfang)) -lt "$frist" ] &&
            grep -qiE 'could not get lock|unable to acquire the dpkg frontend lock|unable to lock' "$protokoll"; then
            [ "$gesagt" -eq 1 ] ||
                echo "Another package manager holds the package lock (automatic updates?); waiting up to $frist s ..." >&2
            gesagt=1
            sleep "$pause"
            continue
        fi
        rm -f "$protokoll"
        return "$status"
    done
}

# The build: the German manual pages come from help2man under a German locale made from the sources
# in locales; CPack's debug package needs file; the "Fortolan" lettering, painted at build time,
# is set in DejaVu Serif bold italic (fonts-dejavu-extra).
FORTOLAN_BAUPAKETE=(build-essential cmake qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n
    fonts-liberation fonts-dejavu-core fonts-dejavu-extra help2man locales file)
# What the tests run beyond the build: the checks of the menu entry, the software-centre metadata,
# the manual pages, the shell completion and the package; a real window manager on a virtual
# screen with the X utilities that tell where the server has a window; pdftotext and pdfinfo, which
# read back the page saved as a PDF; and the accessibility bus with its Python binding and a D-Bus
# session, through which tools/bedienung-atspi.py presses the whole path as a screen reader does.
FORTOLAN_TESTPAKETE=(desktop-file-utils appstream man-db bash-completion lintian xvfb openbox x11-utils
    poppler-utils at-spi2-core python3-pyatspi dbus)
# A session with both X11 and Wayland for tools/fenstersystem.sh, installed by the thorough run only.
FORTOLAN_WAYLANDPAKETE=(weston qt6-wayland)

# fortolan_bauen TYPE [TARGET...]: configures and builds the named targets, or everything.
fortolan_bauen() {
    local typ="$1"
    shift
    cmake -S "$FORTOLAN_WURZEL" -B "$FORTOLAN_WURZEL/build" -DCMAKE_BUILD_TYPE="$typ" >/dev/null
    if [ $# -gt 0 ]; then
        local ziele=()
        local z
        for z in "$@"; do ziele+=(--target "$z"); done
        cmake --build "$FORTOLAN_WURZEL/build" -j"$(nproc)" "${ziele[@]}"
    else
        cmake --build "$FORTOLAN_WURZEL/build" -j"$(nproc)"
    fi
}
