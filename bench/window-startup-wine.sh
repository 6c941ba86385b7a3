#!/usr/bin/env bash
# Start-up cost of brimsel.exe under Wine, side by side in one run on one virtual X server with a
# window manager (openbox), against two yardsticks built the same way (same compiler, flags,
# static run time and manifest):
#   bare window  the barest Win32 window, as the aim of 1.2 x is set against;
#   bare form    the barest program with the main window's structure (the common controls, the
#                application window that owns the main window, the two fields and the check
#                box), which shows what that structure costs under Wine before the program does
#                anything of its own.
# Measured from the start of the process to its window shown, and to its end after Alt+E;
# medians of rounds in turns. Without a window manager Wine waits two seconds for each shown
# window to be withdrawn, which would measure the X server rather than the programs.
#   bash bench/window-startup-wine.sh [ROUNDS]     (default 15; cross-builds into $BRIMSEL_BUILD, build/win by default)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-15}"
bash tools/install-deps.sh core windows gui
build="${BRIMSEL_BUILD:-build/win}"
cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBRIMSEL_GUI=OFF >/dev/null
cmake --build "$build" --target brimsel_window brimsel_bare_window brimsel_bare_form_window brimsel_startup_timer

scratch="$(mktemp -d)"
source tools/wine-env.sh "$scratch"
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$WINEPREFIX"

timer="$(winpath "$PWD/$build/bench/win/StartupTimer.exe")"
programs=(brimsel.exe "$(winpath "$PWD/$build/win/window/brimsel.exe")" "Brimsel v1.1"
          "bare window" "$(winpath "$PWD/$build/bench/win/BareWin32Window.exe")" "Bare window"
          "bare form" "$(winpath "$PWD/$build/bench/win/BareFormWin32Window.exe")" "Bare form")
# The server starts with the display set, or no window would ever show.
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
    set -e
    wineserver="$1" wine="$2" timer="$3" rounds="$4"
    shift 4
    openbox --sm-disable 2>/dev/null &
    sleep 1
    "$wineserver" -p
    "$wine" wineboot --init >/dev/null 2>&1
    # One unmeasured start of each, so that none pays for a cold disk cache.
    "$wine" "$timer" 1 "$@" >/dev/null
    "$wine" "$timer" "$rounds" "$@"
' bash "$wineserver" "$wine" "$timer" "$rounds" "${programs[@]}" | sed 's/\r$//'
echo "brimsel.exe: $(stat -c %s "$build/win/window/brimsel.exe") bytes"
