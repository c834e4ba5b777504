#!/usr/bin/env bash
# Installs what building and testing need on Debian 12 (run as root).
set -euo pipefail
packages=(
    cmake g++ make pkg-config git clang-format
    qt6-base-dev qt6-base-dev-tools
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
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
