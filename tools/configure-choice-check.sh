#!/usr/bin/env bash
# Holds the configure step's decisions about the parts that need a tool or a library (the manual
# pages, BRIMSEL_MAN; the window, BRIMSEL_GUI) to what a source install needs: where nobody
# chose, a part is built once what it needs is there, even in a build folder configured before
# it was installed; a choice made with -D stays as it was made.
#   bash tools/configure-choice-check.sh
# Each case configures only the core (no window, no tests) in a folder of its own; "scdoc missing"
# is a configure that may look for programs nowhere but where it is told (the compiler and
# gzip are named to it).
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source tools/checks.sh "$scratch"

base=(-G Ninja -DBRIMSEL_GUI=OFF -DBUILD_TESTING=OFF -DBRIMSEL_BENCH=OFF)
# The compiler, ninja and gzip named, every other program out of reach: scdoc is not found.
without_scdoc=(-DCMAKE_CXX_COMPILER="$(command -v c++)" -DCMAKE_MAKE_PROGRAM="$(command -v ninja)"
               -DBRIMSEL_GZIP="$(command -v gzip)"
               -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF)
# The same folder configured again once scdoc is "installed": programs are looked for as usual.
with_scdoc=(-UCMAKE_FIND_USE_CMAKE_SYSTEM_PATH -UCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH)

# pages_built DIR: the manual pages' target exists in DIR and makes brimsel-index's page.
# no_pages DIR: DIR neither builds nor installs a manual page.
pages_built() {
    cmake --build "$1" --target brimsel_manuals >/dev/null &&
        [[ -s "$1/packaging/man/brimsel-index.1.gz" ]]
}
no_pages() {
    ! grep -q brimsel_manuals "$1/build.ninja" &&
        ! grep -q 'man1' "$1/packaging/cmake_install.cmake"
}

# configure_twice DIR FIRST_ARGS... -- SECOND_ARGS...: configures DIR, then configures it again.
configure_twice() {
    local dir=$1 first second
    shift
    first=()
    while [[ $1 != -- ]]; do first+=("$1"); shift; done
    shift
    second=("$@")
    cmake -S . -B "$dir" "${base[@]}" "${first[@]}" >"$dir.first.log" 2>&1 &&
        cmake -S . -B "$dir" "${second[@]}" >"$dir.second.log" 2>&1
}

undecided_then_found() {
    configure_twice "$scratch/undecided" "${without_scdoc[@]}" -- "${with_scdoc[@]}" &&
        pages_built "$scratch/undecided"
}
undecided_missing() {
    cmake -S . -B "$scratch/missing" "${base[@]}" "${without_scdoc[@]}" >/dev/null && no_pages "$scratch/missing"
}
off_stays_off() {
    configure_twice "$scratch/off" -DBRIMSEL_MAN=OFF "${without_scdoc[@]}" -- "${with_scdoc[@]}" &&
        no_pages "$scratch/off"
}
on_without_scdoc_fails() {
    ! cmake -S . -B "$scratch/on" "${base[@]}" -DBRIMSEL_MAN=ON "${without_scdoc[@]}" >"$scratch/on.log" 2>&1 &&
        grep -q 'needs scdoc' "$scratch/on.log"
}

# window_built DIR: DIR builds the window program.
window_built() {
    grep -q 'app/brimsel:' "$1/build.ninja"
}
# Qt "installed" after the first configure: the first may not look for it at all.
undecided_then_qt() {
    cmake -S . -B "$scratch/window" -G Ninja -DBUILD_TESTING=OFF -DBRIMSEL_BENCH=OFF -DBRIMSEL_MAN=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >"$scratch/window.first.log" 2>&1 &&
        ! window_built "$scratch/window" &&
        cmake -S . -B "$scratch/window" -UCMAKE_DISABLE_FIND_PACKAGE_Qt6 >"$scratch/window.second.log" 2>&1 &&
        window_built "$scratch/window"
}

check "no choice and no scdoc: no manual pages, and the configure goes on" undecided_missing
check "no choice: scdoc installed after the first configure gives the manual pages" undecided_then_found
check "-DBRIMSEL_MAN=OFF stays off once scdoc is installed" off_stays_off
check "-DBRIMSEL_MAN=ON without scdoc stops the configure, naming scdoc" on_without_scdoc_fails

check "no choice: Qt installed after the first configure gives the window" undecided_then_qt

echo "configure-choice-check: $passed passed, $failures failed"
((failures == 0))
