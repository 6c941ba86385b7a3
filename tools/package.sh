#!/usr/bin/env bash
# Makes every package into one folder (build/packages, or the folder named), with their
# checksums in SHA256SUMS beside them:
#   brimsel_VERSION_amd64.deb          Debian 12: brimsel, brimsel-index, desktop entry, icons,
#                                      AppStream metadata, manual pages, bash completion
#   brimsel-dbgsym_VERSION_amd64.deb   the programs' debugging symbols
#   brimsel-VERSION-win64.exe          the Windows installer (NSIS), per user or per machine
#   brimsel-VERSION-win64.zip          the portable Windows programs with an Italian read-me
# The .deb is built as Debian builds packages, by dpkg-buildpackage from debian/, in a copy of
# the source tree (the tracked files and the untracked ones git does not ignore, as they are in
# the working tree), so the shared tree gets no build files; the source package (.dsc, .changes)
# stays beside that copy, in deb/ of the build folder. The Windows packages come from CPack over
# the install rules of a Release cross build.
# SOURCE_DATE_EPOCH is the last commit's date, so the same commit makes the same bytes in any
# folder: every time stamp that a build or a package stores comes from it.
#   bash tools/package.sh [OUTPUT_DIR]
# BRIMSEL_PACKAGE_BUILD names the build folder (build/package): the Debian build in its deb/,
# the cross build in its win/. BRIMSEL_WINDOWS_BUILD names another cross build tree; one that
# is already configured keeps its own settings (CI reuses the tree it has just tested).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh core gui windows packaging

out="$(realpath -m "${1:-build/packages}")"
build="$(realpath -m "${BRIMSEL_PACKAGE_BUILD:-build/package}")"
windows="${BRIMSEL_WINDOWS_BUILD:-$build/win}"
jobs=$(nproc)
((jobs > 2)) && jobs=2
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
version=$(dpkg-parsechangelog -S Version)

# --- The Debian package -----------------------------------------------------------------------
debian="$build/deb"
source="$debian/brimsel-$version"
rm -rf "$debian"
mkdir -p "$source"
# A tracked file deleted in the working tree is left out (tar warns of it).
git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$source"
# The source package and the binary ones; -us -uc: nothing is signed. DEB_BUILD_OPTIONS given
# to this script (nocheck, noopt) are kept.
options="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs"
if ! (cd "$source" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc) >"$debian/build.log" 2>&1; then
    tail -n 60 "$debian/build.log" >&2
    echo "dpkg-buildpackage failed; its whole output is in $debian/build.log" >&2
    exit 1
fi

# --- The Windows packages -----------------------------------------------------------------------
if [[ ! -f "$windows/CMakeCache.txt" ]]; then
    cmake -S . -B "$windows" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DBRIMSEL_BENCH=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DBRIMSEL_GUI=OFF >/dev/null
fi
# Configured again, keeping its settings, so that a tool installed since (python3, which draws
# the installer's pictures) is found.
cmake "$windows" >/dev/null
cmake --build "$windows" -j "$jobs"
# CPack stages the packages in a folder of the build tree; only the packages come out.
staging="$windows/cpack"
rm -rf "$staging"
cpack --config "$windows/CPackConfig.cmake" -B "$staging" >/dev/null

# --- Into the output folder ---------------------------------------------------------------------
mkdir -p "$out"
rm -f "$out"/brimsel[-_]*.deb "$out"/brimsel[-_]*.exe "$out"/brimsel[-_]*.zip "$out/SHA256SUMS"
cp "$debian"/*.deb "$out/"
find "$staging" -maxdepth 1 -type f \( -name '*.exe' -o -name '*.zip' \) -exec cp {} "$out/" \;
(cd "$out" && export LC_ALL=C && sha256sum -- brimsel[-_]*.deb brimsel[-_]*.exe brimsel[-_]*.zip >SHA256SUMS)
echo "Packages in $out:"
ls -1 "$out"
