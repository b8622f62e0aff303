#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing "${PROGRAM_PACKAGES[@]}"
build build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
exec build/quorvadine-ex
