#!/usr/bin/env bash
# Starts the real brimsel on a virtual X server (Xvfb, no window manager), checks its caption
# and that it centred itself, types a music folder into the destination field, clicks
# "&Esegui" with the pointer, answers the success message and finds ALBUMS.INF written; then
# ends the program with Alt+E.
#   bash tests/app/real_window_check.sh PATH/TO/brimsel
set -euo pipefail

program="$(realpath "${1:?usage: real_window_check.sh PATH/TO/brimsel}")"
for tool in xvfb-run xauth xdotool; do
    command -v "$tool" >/dev/null || { echo "real_window_check: $tool is missing (bash tools/install-deps.sh gui)" >&2; exit 1; }
done

if [[ "${2:-}" != --on-display ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$program" --on-display
fi

fail() {
    echo "real_window_check: $*" >&2
    exit 1
}

source "$(dirname "$0")/x-session.sh"
open_scratch
mkdir -p "$work/Musica/Verdi - Aida/CD1" "$work/Musica/Verdi - Aida/CD2" "$work/Musica/Paolo Conte"

cd "$work"
"$program" 2>"$work/stderr.txt" &
pid=$!

main=$(window_named "Brimsel v1.1") || fail "no window captioned exactly \"Brimsel v1.1\""
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ "$WIDTH x $HEIGHT" == "332 x 118" ]] || fail "window is $WIDTH x $HEIGHT"
[[ "$X,$Y" == "346,325" ]] || fail "window at $X,$Y, not centred on the 1024 x 768 screen"

# Into the destination field (2, 64, 295 x 21), then the execute button (3, 90, 73 x 25).
xdotool mousemove --window "$main" 150 74 click 1
xdotool type --delay 10 "$work/Musica"
xdotool mousemove --window "$main" 39 102 click 1

info=$(window_named "Information") || fail "no success message"
size=$(stat -c %s "$work/Musica/ALBUMS.INF" 2>/dev/null) || fail "ALBUMS.INF was not written"
[[ "$size" == 780 ]] || fail "ALBUMS.INF holds $size bytes, not 3 records of 260"
xdotool mousemove --window "$info" 10 10 key Return

# Alt+E ends the program at once.
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 || break; sleep 0.1; done
alt_e_ends "$main"
echo "real_window_check: passed"
