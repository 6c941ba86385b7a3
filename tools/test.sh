#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test (the
# window's on Qt's offscreen platform), then the real window on a virtual X server; then builds
# the core's tests once more with AddressSanitizer and UBSan and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh core gui faults

jobs=$(nproc)
# Everything asked for by name, so that a missing package fails the run instead of leaving a
# part out.
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIMSEL_WERROR=ON -DBRIMSEL_GUI=ON \
    -DBRIMSEL_BENCH=ON -DBUILD_TESTING=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure --no-tests=error -j "$jobs"
bash tests/app/real_window_check.sh build/ci/app/brimsel
bash tests/app/window_manager_check.sh build/ci/app/brimsel && bash tests/app/link_pointer_check.sh build/ci/app/brimsel

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIMSEL_WERROR=ON \
    -DBRIMSEL_SANITIZE=ON -DBRIMSEL_BENCH=OFF -DBRIMSEL_GUI=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j "$jobs"
