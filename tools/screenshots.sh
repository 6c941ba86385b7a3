#!/usr/bin/env bash
# Starts the real window program under a virtual X server, opens its windows the way a user
# does (pointer and keys) and saves them as PNG into docs/ for the README:
#   docs/main-window.png, docs/folder-dialog.png, docs/about-dialog.png
# Usage: bash tools/screenshots.sh [BUILD_DIR]
# BUILD_DIR is a configured build folder whose brimsel is photographed (built there first); by
# default build/screenshots, configured here as a Release build without tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh core gui screenshots

build="${1:-build/screenshots}"
if [[ -z "${1:-}" ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRIMSEL_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target brimsel -j 2
program="$(realpath "$build/app/brimsel")"
mkdir -p docs

# The script's own scratch folder, under a fixed name so that the path shown in the pictures
# stays the same from one run to the next.
work="${TMPDIR:-/tmp}/brimsel-screenshots"
rm -rf "$work"
mkdir -p "$work"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

source tools/screen-session.sh
# A small collection for the folder dialog to show; the program starts inside it, so the
# dialog opens there.
collection="$work/Musica"
sample_collection "$collection"
start_xvfb "$work"

(cd "$collection" && exec "$program") 2>"$work/brimsel.log" &
pids+=($!)

# The window with exactly this caption, once it is shown.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1; }
# Gives `id` the keyboard (there is no window manager to do it) and presses keys.
keys() { local id=$1; shift; xdotool windowfocus --sync "$id" key "$@"; }
# Clicks at x, y inside window `id`.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Saves window `id` once its last change has been drawn.
grab() { sleep 0.5; import -window "$1" "docs/$2"; echo "docs/$2"; }

main=$(window '^Brimsel v1\.1$')
[[ -n "$main" ]] || { echo "The main window did not show:" >&2; cat "$work/brimsel.log" >&2; exit 1; }

# The folder button, at the right end of the destination field.
click "$main" 315 75
folder=$(window '^ $')
grab "$folder" folder-dialog.png
keys "$folder" alt+o # hands the folder back into the destination field

click "$main" 10 10 # the title check box
click "$main" 160 34 # the title field
xdotool type --delay 20 "Classica e dintorni"
xdotool mousemove --window "$main" 200 110 # off the buttons, so none shows hovered
grab "$main" main-window.png

keys "$main" alt+a
about=$(window '^Informazioni$')
xdotool mousemove --window "$about" 1 1
grab "$about" about-dialog.png
keys "$about" Escape
keys "$main" alt+e
wait "${pids[1]}"
