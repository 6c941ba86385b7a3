#!/usr/bin/env bash
# Start-up cost of brimsel.exe under Wine against the barest Win32 window built the same way
# (same compiler, flags, static run time and manifest), side by side in one run on one virtual X
# server with a window manager (openbox): from the start of the process to its window shown,
# and to its end after Alt+E. The medians' ratio to the end should stay at most 1.2. Without a
# window manager Wine waits two seconds for each shown window to be withdrawn, which would
# measure the X server rather than the programs.
#   bash bench/window-startup-wine.sh [ROUNDS]     (default 15; cross-builds into $BRIMSEL_BUILD, build/win by default)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-15}"
bash tools/install-deps.sh core windows gui
build="${BRIMSEL_BUILD:-build/win}"
cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBRIMSEL_GUI=OFF >/dev/null
cmake --build "$build" --target brimsel_window brimsel_bare_window brimsel_startup_timer

scratch="$(mktemp -d)"
source tools/wine-env.sh "$scratch"
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$WINEPREFIX"

# The server starts with the display set, or no window would ever show.
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
    set -e
    openbox --sm-disable 2>/dev/null &
    sleep 1
    "$0" -p
    "$1" wineboot --init >/dev/null 2>&1
    # One unmeasured start of each, so that neither pays for a cold disk cache.
    "$1" "$2" 1 "$3" "Brimsel v1.1" "$4" "Bare window" >/dev/null
    "$1" "$2" "$5" "$3" "Brimsel v1.1" "$4" "Bare window"
' "$wineserver" "$wine" "$(winpath "$PWD/$build/bench/win/StartupTimer.exe")" \
    "$(winpath "$PWD/$build/win/window/brimsel.exe")" "$(winpath "$PWD/$build/bench/win/BareWin32Window.exe")" \
    "$rounds" | sed 's/\r$//'
echo "brimsel.exe: $(stat -c %s "$build/win/window/brimsel.exe") bytes"
