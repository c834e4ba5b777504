#!/usr/bin/env bash
# Installs what building and testing need on Debian 12. Root is needed only
# when something is missing; otherwise it checks and says nothing.
set -euo pipefail
packages=(
    cmake g++ make pkg-config git clang-format
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    libgtest-dev libbenchmark-dev nlohmann-json3-dev
    clang libclang-rt-14-dev
    xvfb xauth fonts-dejavu-core
    desktop-file-utils appstream shared-mime-info dpkg-dev file man-db
    poppler-utils hyperfine libfontconfig-dev
    ccache lld lintian
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    if ((EUID != 0)); then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Installing them needs root: run sudo $0 (or sudo ./run.sh, sudo ./test.sh) once;" >&2
        echo "everything else runs as you." >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
