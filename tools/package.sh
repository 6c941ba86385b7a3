#!/usr/bin/env bash
# Makes every package into one folder (build/packages, or the folder named):
#   brimsel_VERSION-1_amd64.deb     Debian 12: brimsel, brimsel-index, desktop entry, icons,
#                                    AppStream metadata, manual pages, bash completion
#   brimsel-VERSION-win64.exe       the Windows installer (NSIS), per user or per machine
#   brimsel-VERSION-win64.zip       the portable Windows programs with an Italian read-me
# Each comes from CPack over the install rules of a Release build: the native one in
# build/package, the Windows cross build in build/package-win. BRIMSEL_NATIVE_BUILD and
# BRIMSEL_WINDOWS_BUILD name other build folders; one that is already configured keeps its
# own settings (CI reuses the trees it has just tested) and only gains the packaging ones.
#   bash tools/package.sh [OUTPUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh core gui windows packaging

out="$(realpath -m "${1:-build/packages}")"
native="${BRIMSEL_NATIVE_BUILD:-build/package}"
windows="${BRIMSEL_WINDOWS_BUILD:-build/package-win}"
jobs=$(nproc)
((jobs > 2)) && jobs=2

# configure DIR [options for a new tree...]: a new tree gets the options given; any tree gets
# the packaging ones.
configure() {
    local dir=$1
    shift
    local fresh=()
    [[ -f "$dir/CMakeCache.txt" ]] || fresh=("$@")
    cmake -S . -B "$dir" -G Ninja --no-warn-unused-cli "${fresh[@]}" >/dev/null
}
release=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRIMSEL_BENCH=OFF)

configure "$native" "${release[@]}" -DBRIMSEL_GUI=ON
cmake -S . -B "$native" -DBRIMSEL_GUI=ON -DBRIMSEL_MAN=ON -DBRIMSEL_DEBIAN_DOCS=ON >/dev/null
cmake --build "$native" -j "$jobs"

configure "$windows" "${release[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DBRIMSEL_GUI=OFF
cmake --build "$windows" -j "$jobs"

# CPack stages each package in a folder of the build tree; only the packages come out.
mkdir -p "$out"
rm -f "$out"/brimsel[-_]*.deb "$out"/brimsel[-_]*.exe "$out"/brimsel[-_]*.zip
for dir in "$native" "$windows"; do
    staging="$dir/cpack"
    rm -rf "$staging"
    cpack --config "$dir/CPackConfig.cmake" -B "$staging" >/dev/null
    find "$staging" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.exe' -o -name '*.zip' \) -exec cp {} "$out/" \;
done
echo "Packages in $out:"
ls -1 "$out"
