#!/usr/bin/env bash
# Starts the real brimsel on a virtual X server (Xvfb, no window manager), checks its caption
# and that it centred itself, types a music folder into the destination field, clicks
# "&Esegui" with the pointer, answers the success message and finds ALBUMS.INF written; builds
# a collection with much to tell and finds the success message within the 1024 x 768 screen;
# then ends the program with Alt+E. Then starts it again in a folder that is removed at once,
# and finds that the folder dialog opens above it, so that the index goes there and never to
# the root.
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

closed() {
    for _ in $(seq 50); do xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || break; sleep 0.1; done
}
closed Information

# Sixty names the player shows otherwise, each too long to wrap: the message tells the first
# of them and how many more, and stays on the screen.
for i in $(seq 60); do mkdir -p "$work/Lunga/東$(printf 'x%.0s' $(seq 200))$i"; done
xdotool mousemove --window "$main" 150 74 click 1 key ctrl+a
xdotool type --delay 10 "$work/Lunga"
xdotool mousemove --window "$main" 39 102 click 1
info=$(window_named "Information") || fail "no success message for the long collection"
eval "$(xdotool getwindowgeometry --shell "$info")"
((X >= 0 && Y >= 0 && X + WIDTH <= 1024 && Y + HEIGHT <= 768)) ||
    fail "the message lies at $X,$Y and is $WIDTH x $HEIGHT, beyond the 1024 x 768 screen"
xdotool mousemove --window "$info" 10 10 key Return
closed Information

# Alt+E ends the program at once.
alt_e_ends "$main"

# Started in a folder that is then removed: F4 opens the folder dialog at the folder above it,
# Enter on its "OK" hands that back, and Enter in the field builds the index there.
mkdir -p "$work/Via/Sotto" "$work/Via/Album"
cd "$work/Via/Sotto"
"$program" 2>>"$work/stderr.txt" &
pid=$!
main=$(window_named "Brimsel v1.1") || fail "no window when started in a folder"
cd "$work"
rmdir "$work/Via/Sotto"
# A click in the field gives the window the focus, as no window manager does here; the dialog
# takes it while it shows, and gives it back when "OK" closes it.
focus_leaves() {
    for _ in $(seq 100); do [[ "$(xdotool getwindowfocus 2>/dev/null)" != "$1" ]] && return 0; sleep 0.1; done
    return 1
}
focus_returns() {
    for _ in $(seq 100); do [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]] && return 0; sleep 0.1; done
    return 1
}
[[ ! -e /ALBUMS.INF ]] || fail "/ALBUMS.INF is there before the check"
xdotool mousemove --window "$main" 150 74 click 1
focus_returns "$main" || fail "the window did not take the focus"
xdotool key F4
focus_leaves "$main" || fail "F4 opened no folder dialog"
xdotool key Return
focus_returns "$main" || fail "the folder dialog did not close on Enter"
xdotool key Return
info=$(window_named "Information") || fail "no success message for the folder handed back"
[[ -e /ALBUMS.INF ]] && { rm -f /ALBUMS.INF; fail "the index went to the root"; }
[[ -f "$work/Via/ALBUMS.INF" ]] || fail "the index did not go to the folder above the removed one"
xdotool mousemove --window "$info" 10 10 key Return
closed Information
alt_e_ends "$main"
echo "real_window_check: passed"
