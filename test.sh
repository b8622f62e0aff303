#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then builds the tests and the
# benchmarks once more in Release with clang and gives the readers a minute of fuzzing.
# Arguments go to ctest, and leave the Release build and the fuzzing out.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build build-test -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON
ctest --test-dir build-test --output-on-failure --no-tests=error -j "$(nproc)" "$@"
(($#)) && exit
# Code that only one compiler or one configuration accepts must not pass.
CXX=clang++-14 build build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
scripts/fuzz.sh 60
