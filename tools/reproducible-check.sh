#!/usr/bin/env bash
# Checks that the packages are reproducible: builds them a second time, from the same source and
# commit, in other folders (build/reproducible), and compares the two sets byte for byte by
# their SHA256SUMS. Fails naming each package that differs and, inside it, the files that do.
#   bash tools/reproducible-check.sh [FIRST_PACKAGES_DIR]
# FIRST_PACKAGES_DIR is a folder that tools/package.sh has filled: CI names the one that
# tools/package-test.sh has just made and tried, so only the second build is made here, as a
# fresh Release build (the .deb in a copy of the source tree in another folder, the Windows
# programs in a cross build tree of their own). Without it both builds are made here. The second
# .deb is built with DEB_BUILD_OPTIONS=nocheck: the core's tests ran in the first, and a package
# built without them must be the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."

work="$PWD/build/reproducible"
rm -rf "$work"
if [[ -n "${1:-}" ]]; then
    first="$(realpath "$1")"
    [[ -f "$first/SHA256SUMS" ]] || { echo "no SHA256SUMS in $first: name a folder that tools/package.sh made" >&2; exit 1; }
else
    first="$work/first/packages"
    BRIMSEL_PACKAGE_BUILD="$work/first" BRIMSEL_WINDOWS_BUILD="$work/first/win" bash tools/package.sh "$first"
fi
second="$work/second/packages"
DEB_BUILD_OPTIONS=nocheck BRIMSEL_PACKAGE_BUILD="$work/second" BRIMSEL_WINDOWS_BUILD="$work/second/win" \
    bash tools/package.sh "$second"

# The files inside two packages that differ, for a .deb (its data) or a zip.
differing_contents() {
    local a=$1 b=$2 unpacked="$work/unpacked"
    rm -rf "$unpacked"
    mkdir -p "$unpacked/first" "$unpacked/second"
    case "$a" in
        *.deb) dpkg-deb -R "$a" "$unpacked/first" && dpkg-deb -R "$b" "$unpacked/second" ;;
        *.zip) unzip -q "$a" -d "$unpacked/first" && unzip -q "$b" -d "$unpacked/second" ;;
        *) return 0 ;;
    esac
    diff -rq "$unpacked/first" "$unpacked/second" | sed "s|$unpacked/first/||; s|$unpacked/second/||; s/^/    /" || true
}

differ=()
while read -r sum name; do
    other=$(awk -v name="$name" '$2 == name { print $1 }' "$second/SHA256SUMS")
    [[ "$sum" == "$other" ]] || differ+=("$name")
done <"$first/SHA256SUMS"
missing=$(comm -3 <(awk '{ print $2 }' "$first/SHA256SUMS" | sort) <(awk '{ print $2 }' "$second/SHA256SUMS" | sort))

if ((${#differ[@]} == 0)) && [[ -z "$missing" ]]; then
    echo "reproducible-check: the two builds are the same, byte for byte:"
    sed 's/^/  /' "$first/SHA256SUMS"
    exit 0
fi
for name in "${differ[@]}"; do
    echo "reproducible-check: $name differs between $first and $second" >&2
    [[ -f "$second/$name" ]] && differing_contents "$first/$name" "$second/$name" >&2
done
[[ -z "$missing" ]] || echo "reproducible-check: only one build made: $missing" >&2
echo "diffoscope FIRST SECOND (Debian: diffoscope) shows how two packages differ." >&2
exit 1
