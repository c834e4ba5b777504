#!/usr/bin/env bash
# Installs what is missing, builds what it starts (the window, trevana-cli and
# its PDF module: no tests, no benchmarks), and starts the window.
#
# Root is needed only to install the missing packages: run it as yourself once
# they are there. Started with sudo, it installs as root, then builds and runs
# the window as the user who called sudo (on that user's display), so that
# the build folder stays that user's.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh

# The commands run as the invoking user when sudo was used.
jako_uzytkownik=()
if ((EUID == 0)) && [[ -n "${SUDO_USER:-}" && "$SUDO_USER" != root ]]; then
    dom="$(getent passwd "$SUDO_USER" | cut -d: -f6)"
    srodowisko=(HOME="$dom" USER="$SUDO_USER" LOGNAME="$SUDO_USER" PATH="$PATH")
    for zmienna in DISPLAY XAUTHORITY WAYLAND_DISPLAY LANG LC_ALL; do
        [[ -n "${!zmienna:-}" ]] && srodowisko+=("$zmienna=${!zmienna}")
    done
    uid="$(id -u "$SUDO_USER")"
    [[ -d "/run/user/$uid" ]] && srodowisko+=("XDG_RUNTIME_DIR=/run/user/$uid")
    jako_uzytkownik=(sudo -u "$SUDO_USER" env "${srodowisko[@]}")
fi
# The build as that user too, where the folder is theirs to write in.
budowa=("${jako_uzytkownik[@]}")
if ((${#budowa[@]})) && ! "${budowa[@]}" test -w . -a \( ! -e build -o -w build \); then
    echo "The folder is not $SUDO_USER's to write in: building as root."
    budowa=()
fi

"${budowa[@]}" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
"${budowa[@]}" cmake --build build -j"$(nproc)" --target trevana trevana-cli trevana-cli-pdf
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): the window cannot be shown."
    echo "Start it on a desktop, or under a virtual display: xvfb-run build/prj_trevana/trevana"
    echo "Meanwhile, the command-line program on the worked example:"
    "${jako_uzytkownik[@]}" build/prj_trevana_cli/trevana-cli examples/przyklad_usztywniony.txt
    exit 0
fi
exec "${jako_uzytkownik[@]}" build/prj_trevana/trevana
