#!/bin/sh
# `make` for a system that may not have it yet (a minimal Debian 12): as
# root, installs make first where it is missing, then runs make with the
# same arguments, so `sh scripts/make.sh run` is `make run`.
set -eu
cd "$(dirname "$0")/.."

if ! command -v make >/dev/null 2>&1; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "make is missing. Install it as root:  apt-get install make" >&2
        exit 1
    fi
    echo "Installing: make"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends make
fi
exec make "$@"
