#!/usr/bin/env bash
# Builds the Windows release twice, each in a build folder of its own started afresh, packs
# each with CPack, and compares brimsel.exe, brimsel-index.exe, the installer's helpers
# (Uninstall.exe, the PATH's helper) and pictures, the installer and the zip byte for byte: one
# commit must make the same files in any folder.
#   bash tools/windows-reproducible.sh [BUILD_DIR_1 BUILD_DIR_2]
# (build/win-repro-1 and build/win-repro-2 by default; both are emptied first.) As in
# tools/package.sh, SOURCE_DATE_EPOCH is the last commit's time unless it is set. Two whole
# builds take a while: run it after changing the toolchain, the compiler flags or the packaging.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh windows packaging

first="${1:-build/win-repro-1}"
second="${2:-build/win-repro-2}"
jobs=$(nproc)
((jobs > 2)) && jobs=2
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

for dir in "$first" "$second"; do
    rm -rf "$dir"
    cmake -S . -B "$dir" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DBRIMSEL_BENCH=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DBRIMSEL_GUI=OFF >/dev/null
    cmake --build "$dir" -j "$jobs" >/dev/null
    cpack --config "$dir/CPackConfig.cmake" -B "$dir/cpack" >/dev/null
done

version=$(sed -n 's/^project(Brimsel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
different=0
for file in win/window/brimsel.exe cli/brimsel-index.exe win/pathentry/brimsel-uninstall.exe \
    win/pathentry/brimsel-pathentry.exe packaging/installer/wizard.bmp packaging/installer/header.bmp \
    "cpack/brimsel-$version-win64.exe" "cpack/brimsel-$version-win64.zip"; do
    if cmp "$first/$file" "$second/$file"; then
        echo "same: $file"
    else
        echo "DIFFERENT: $file" >&2
        different=1
    fi
done
exit $different
