#!/usr/bin/env bash
# Installs what is missing, checks the sources' layout, builds everything with warnings as
# errors and runs every test (the window's on Qt's offscreen platform), then the real window on
# a virtual X server; then builds the core's tests once more with AddressSanitizer and UBSan
# and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh core gui faults

bash tools/check-format.sh
bash tools/check-includes.sh

jobs=$(nproc)
# The builds are CMakePresets.json's. The CI build asks for everything by name, so that a
# missing package fails the run instead of leaving a part out.
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"
bash tests/app/real_window_check.sh build/ci/app/brimsel
bash tests/app/window_manager_check.sh build/ci/app/brimsel && bash tests/app/link_pointer_check.sh build/ci/app/brimsel
bash tests/app/accessibility_check.sh build/ci/app/brimsel build/ci/cli/brimsel-index

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
bash tools/readme-check.sh   # the commands of README.md and docs/ as a user runs them; the source install listed
