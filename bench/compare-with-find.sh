#!/usr/bin/env bash
# Puts brimsel-index beside find on the same warm tree of 199 albums (four disc folders and a
# dozen files each): wall time over repeated runs, and system calls counted by strace.
#   bash bench/compare-with-find.sh [path/to/brimsel-index]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/release/cli/brimsel-index}"
if [[ ! -x "$exe" ]]; then
    bash tools/install-deps.sh core
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRIMSEL_BENCH=OFF >/dev/null
    cmake --build build/release --target brimsel-index >/dev/null
    exe=build/release/cli/brimsel-index
fi
command -v strace >/dev/null || apt-get install -y -qq strace

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
for album in $(seq 1000 1198); do
    mkdir -p "$tree/Album $album"/CD{1,2,3,4}
    for track in $(seq 1 12); do : > "$tree/Album $album/Traccia $track.mp3"; done
done

runs=50
wall() { # milliseconds for $runs runs of the command
    local start end
    start=$(date +%s%N)
    for _ in $(seq $runs); do "$@" >/dev/null 2>&1; done
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
# The summary's last line: % time, seconds, usecs/call, calls, [errors,] "total".
syscalls() { strace -f -c "$@" 2>&1 >/dev/null | awk '$NF == "total" {print $4}'; }

"$exe" --yes "$tree" >/dev/null  # warm the tree and leave an index to replace
find "$tree" -mindepth 1 -maxdepth 2 -type d >/dev/null

# The index is replaced each time (--yes); the --no row keeps it, which shows the scan apart
# from writing and flushing the file to disk.
printf '%-22s %16s %14s\n' "" "ms for $runs runs" "system calls"
printf '%-22s %16s %14s\n' "brimsel-index --yes" "$(wall "$exe" --yes "$tree")" "$(syscalls "$exe" --yes "$tree")"
printf '%-22s %16s %14s\n' "brimsel-index --no" "$(wall "$exe" --no "$tree")" "$(syscalls "$exe" --no "$tree")"
printf '%-22s %16s %14s\n' "find -type d" "$(wall find "$tree" -mindepth 1 -maxdepth 2 -type d)" \
    "$(syscalls find "$tree" -mindepth 1 -maxdepth 2 -type d)"
