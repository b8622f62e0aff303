#!/usr/bin/env bash
# Builds the fuzz targets with clang and feeds the project readers for a bounded time, the workbook
# reader for half of it.
# Usage: scripts/fuzz.sh [SECONDS]   (60 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DBUILD_FUZZING=ON >/dev/null
cmake --build build-fuzz --target ProjectFuzz workbook-fuzz

# Seeds: every fixture file, and the seven files joined at NUL bytes in the reader's order.
seeds=build-fuzz/seeds
rm -rf "$seeds" && mkdir -p "$seeds" build-fuzz/corpus build-fuzz/workbook-corpus
project=tests/fixtures/QuorvadineEx/project
for file in "$project"/*.bar "$project"/*/*.bar; do
    cp "$file" "$seeds/$(echo "${file#"$project"/}" | tr / _)"
done
for folder in 005 000 001 002 003 . 004; do
    cat "$project/$folder/Etiqueta.bar"
    printf '\0'
done >"$seeds/all-seven"

build-fuzz/tests/fuzz/ProjectFuzz -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/corpus "$seeds"

build-fuzz/tests/fuzz/workbook-fuzz -max_total_time="$((seconds / 2))" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/workbook- build-fuzz/workbook-corpus tests/fuzz/workbook-seeds
