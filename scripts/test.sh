#!/usr/bin/env bash
# Builds Skladovka twice (plain, and with AddressSanitizer + UndefinedBehaviorSanitizer), runs
# every test in both builds on Qt's offscreen platform, then checks the Debian package of the
# plain build and the program installed from it; last builds the fuzzing targets with clang and
# runs each for 30 s.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKLADOVKA_SANITIZE=ON \
      -DSKLADOVKA_BENCH=OFF > /dev/null
cmake --build build-asan -j "$jobs"

export QT_QPA_PLATFORM=offscreen
echo "== sanitizer build =="
ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== release build =="
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== Debian package =="
scripts/checkpackage.sh build

echo "== fuzzing targets =="
if command -v clang++ > /dev/null; then
  scripts/fuzz.sh 30
else
  echo "clang++ is not installed: the fuzzing targets are not built"
fi
