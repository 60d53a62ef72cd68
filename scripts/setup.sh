#!/bin/sh
# Installs the Debian 12 packages a command needs, when they are missing.
# As root it installs them; otherwise it says what to install.
#   scripts/setup.sh run    building and running the window: compiler, make,
#                           CMake, Qt and a font for its menus and digits
#   scripts/setup.sh test   the same, and what only the tests, benchmarks and
#                           checks need (the default)
set -eu

run_packages="build-essential cmake pkg-config qt6-base-dev libgl-dev fonts-liberation"
test_packages="libgtest-dev libgmock-dev libbenchmark-dev poppler-utils desktop-file-utils appstream \
shared-mime-info clang libclang-rt-14-dev qqwing"

case "${1:-test}" in
run) packages="$run_packages" ;;
test) packages="$run_packages $test_packages" ;;
*)
    echo "usage: scripts/setup.sh [run|test]" >&2
    exit 2
    ;;
esac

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
