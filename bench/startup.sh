#!/usr/bin/env bash
# Start-up speed and memory of the window program against a bare Qt window, side by side, on
# one virtual X server (Xvfb, no window manager) and with the same fonts and platform plugin:
# the time from starting the program to its window mapped and to its end after a close
# request (WM_DELETE_WINDOW, what a close box sends; the bare window has no key that ends it),
# and the peak resident memory. Each program runs ROUNDS times (default 15), in turns; the
# medians are compared with the limits 1.2 (time to the end) and 1.2 (memory).
#   bash bench/startup.sh [ROUNDS] [BUILD_DIR]
# BUILD_DIR is a configured build folder whose brimsel is measured (built there first); by
# default build/bench-startup, configured here as a Release build without tests.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-15}"
build="$(realpath -m "${2:-build/bench-startup}")"

if [[ "${3:-}" != --on-display ]]; then
    bash tools/install-deps.sh core gui
    if [[ -z "${2:-}" ]]; then
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRIMSEL_BENCH=OFF >/dev/null
    fi
    cmake --build "$build" --target brimsel
    qt="$(pkg-config --cflags --libs Qt6Widgets)"
    # shellcheck disable=SC2086
    c++ -std=c++17 -O2 -fPIC bench/BareWindow.cpp $qt -o "$build/bare-window"
    c++ -std=c++17 -O2 bench/WindowTimer.cpp $(pkg-config --cflags --libs xcb) -o "$build/window-timer"
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$rounds" "$build" --on-display
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Both start in the same empty folder, with the same environment.
cd "$work"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
program="$build/app/brimsel"
bare="$build/bare-window"
timer="$build/window-timer"

# One warm-up run each, so that neither pays for a cold file cache.
"$timer" "$bare" >/dev/null
"$timer" "$program" >/dev/null
for ((i = 0; i < rounds; i++)); do
    "$timer" "$bare" >>bare.txt
    "$timer" "$program" >>brimsel.txt
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }

printf '%-14s %12s %12s %14s\n' "" "shown (ms)" "ended (ms)" "peak RSS (KiB)"
for name in bare brimsel; do
    printf '%-14s %12s %12s %14s\n' "$name" "$(column_median $name.txt 1)" "$(column_median $name.txt 2)" \
        "$(column_median $name.txt 3)"
done
awk -v t1="$(column_median bare.txt 2)" -v t2="$(column_median brimsel.txt 2)" \
    -v m1="$(column_median bare.txt 3)" -v m2="$(column_median brimsel.txt 3)" 'BEGIN {
    time = t2 / t1; memory = m2 / m1
    printf "time   %.2f x the bare window (limit 1.2): %s\n", time, time <= 1.2 ? "within" : "OVER"
    printf "memory %.2f x the bare window (limit 1.2): %s\n", memory, memory <= 1.2 ? "within" : "OVER"
    exit (time <= 1.2 && memory <= 1.2) ? 0 : 1
}'
