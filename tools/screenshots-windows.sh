#!/usr/bin/env bash
# Starts the native Windows window brimsel.exe under Wine on a virtual X server, opens its
# windows the way a user does (pointer and keys) and saves them as PNG into docs/:
#   docs/windows-main-window.png, docs/windows-folder-dialog.png, docs/windows-about-dialog.png
# Usage: bash tools/screenshots-windows.sh   (cross-builds into $BRIMSEL_BUILD, build/win by default)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh core windows screenshots

build="${BRIMSEL_BUILD:-build/win}"
cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=Release -DBRIMSEL_GUI=OFF >/dev/null
cmake --build "$build" --target brimsel_window -j 2
program="$PWD/$build/win/window/brimsel.exe"
mkdir -p docs

# A fixed scratch folder, so that the path shown in the pictures stays the same between runs.
work="${TMPDIR:-/tmp}/brimsel-screenshots-windows"
rm -rf "$work"
mkdir -p "$work"
source tools/wine-env.sh "$work"
pids=()
finish() {
    "$wineserver" -k 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

source tools/screen-session.sh
collection="$work/Musica"
sample_collection "$collection"
start_xvfb "$work"

# The Wine server starts with the display set, or no window would ever show.
boot_wine
(cd "$collection" && exec "$wine" "$program") 2>"$work/brimsel.log" &
pids+=($!)

# Each shown Wine window is one X window the size of its client area, named by its caption.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | tail -1; }
# Clicks at x, y inside window `id`; a click also brings a Wine window to the front.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Saves window `id` once its last change has been drawn.
grab() { sleep 0.7; import -window "$1" "docs/$2"; echo "docs/$2"; }

main=$(window '^Brimsel v1\.1$')
[[ -n "$main" ]] || { echo "The main window did not show:" >&2; cat "$work/brimsel.log" >&2; exit 1; }

# The folder button, at the right end of the destination field. The dialog has no caption.
before=$(xdotool search --onlyvisible --name '^$' 2>/dev/null | sort || true)
click "$main" 315 75
folder=""
for _ in $(seq 100); do
    folder=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --name '^$' 2>/dev/null | sort) | tail -1)
    [[ -n "$folder" ]] && break
    sleep 0.1
done
[[ -n "$folder" ]] || { echo "The folder dialog did not show" >&2; exit 1; }
grab "$folder" windows-folder-dialog.png
click "$folder" 5 5
xdotool key alt+o # hands the folder back into the destination field
for _ in $(seq 50); do xdotool getwindowname "$folder" >/dev/null 2>&1 || break; sleep 0.1; done
if xdotool getwindowname "$folder" >/dev/null 2>&1; then
    echo "Alt+O did not close the folder dialog" >&2
    exit 1
fi

click "$main" 10 10  # the title check box
click "$main" 160 34 # the title field
xdotool type --delay 20 "Classica e dintorni"
xdotool mousemove --window "$main" 200 110 # off the buttons, so none shows hovered
grab "$main" windows-main-window.png

click "$main" 166 102 # "&About..."
about=$(window '^Informazioni$')
[[ -n "$about" ]] || { echo "The About dialog did not show" >&2; exit 1; }
xdotool mousemove --window "$about" 1 1
grab "$about" windows-about-dialog.png
xdotool key Escape
click "$main" 200 110
xdotool key alt+e
wait "${pids[1]}" || true
