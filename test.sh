#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then a minute of fuzzing.
# Arguments go to ctest, and leave the fuzzing out.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build build-test -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON
ctest --test-dir build-test --output-on-failure --no-tests=error -j "$(nproc)" "$@"
(($#)) || scripts/fuzz.sh 60
