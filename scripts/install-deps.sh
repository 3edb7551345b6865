#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the headless run need, when any is missing.
# A stage that needs more names its packages as arguments: scripts/install-deps.sh appstream ...
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libcsv-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation fonts-noto-cjk fontconfig
    xvfb xauth xdotool imagemagick
    librsvg2-bin help2man poppler-utils
    openbox x11-utils dbus at-spi2-core python3-pyatspi
    libx11-dev libxdamage-dev
    chromium
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
