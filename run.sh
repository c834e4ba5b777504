#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): the window cannot be shown."
    echo "Start it on a desktop, or under a virtual display: xvfb-run build/prj_trevana/trevana"
    echo "Meanwhile, the command-line program on the worked example:"
    build/prj_trevana_cli/trevana-cli examples/przyklad_usztywniony.txt
    exit 0
fi
exec build/prj_trevana/trevana
