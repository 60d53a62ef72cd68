#!/bin/sh
# Installs what building, running and testing need on Debian 12, when it is
# missing. As root it installs; otherwise it says what to install.
set -eu

packages="build-essential cmake pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev \
libbenchmark-dev fonts-liberation poppler-utils desktop-file-utils appstream shared-mime-info clang libclang-rt-14-dev qqwing"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing:$missing" >&2
    echo "Install them as root:  apt-get install$missing" >&2
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing
