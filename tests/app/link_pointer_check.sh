#!/usr/bin/env bash
# Works the About dialog's two links of the real brimsel with a real pointer on a virtual X
# server, once without a window manager and once under openbox:
# - a left press on "&Ok" dragged onto the web link and released there: the link was never
#   entered while the button held the pointer, so it stays navy, a click there without a move
#   opens nothing, and leaving it shows its saved colour, black;
# - a right press on the mail link dragged onto the web link: right presses hold no pointer, so
#   the web link turns blue on entry and the release over it opens its link.
# Links are "opened" by a stand-in xdg-open first on the PATH, which notes what it was given.
# Colours are read from the screen: the underline is drawn in the label's colour.
#   bash tests/app/link_pointer_check.sh PATH/TO/brimsel
set -euo pipefail

program="$(realpath "${1:?usage: link_pointer_check.sh PATH/TO/brimsel}")"
for tool in xvfb-run xauth xdotool openbox import wmctrl; do
    command -v "$tool" >/dev/null || { echo "link_pointer_check: $tool is missing (bash tools/install-deps.sh gui)" >&2; exit 1; }
done

if [[ "${2:-}" != --on-display ]]; then
    for desktop in bare openbox; do
        xvfb-run -a -n 130 -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$program" --on-display "$desktop"
    done
    echo "link_pointer_check: passed"
    exit 0
fi
desktop="$3"

fail() {
    echo "link_pointer_check ($desktop): $*" >&2
    exit 1
}

source "$(dirname "$0")/x-session.sh"
open_scratch

record_links

if [[ "$desktop" == openbox ]]; then
    start_openbox "$work/openbox.txt" || fail "openbox did not start"
fi

# The colour the label at $1 ("x y w h" in the About dialog) is drawn in: the one of navy, blue,
# red and black found among its pixels, after the program has had a moment to repaint.
label_colour() {
    local x y w h pixels
    read -r x y w h <<<"$1"
    sleep 0.4
    pixels=$(import -window "$about" -crop "${w}x${h}+${x}+${y}" -depth 8 txt:- 2>/dev/null)
    for colour in navy:000080 blue:0000FF red:FF0000 black:000000; do
        grep -qi "#${colour#*:}\b" <<<"$pixels" && { echo "${colour%%:*}"; return 0; }
    done
    echo none
}

expect_colour() {
    local shown
    shown=$(label_colour "$1")
    [[ "$shown" == "$2" ]] || fail "$3: the link shows $shown, not $2"
}

opened() { cat "$BRIMSEL_CHECK_OPENED"; }

cd "$work"
"$program" 2>"$work/stderr.txt" &
pid=$!

main=$(window_named "Brimsel v1.1") || fail "no main window"
for _ in $(seq 5); do
    xdotool mousemove --window "$main" 150 74 key alt+a
    about=$(window_named "Informazioni") && break
done
[[ -n "${about:-}" ]] || fail "Alt+A opened no About dialog"
sleep 1

mail="245 80 89 13"
web="222 120 106 13"
expect_colour "$web" navy "at rest"

# A left press on "&Ok" (130, 144, 95 x 25) dragged onto the web link and released there.
xdotool mousemove --window "$about" 177 156 mousedown 1
xdotool mousemove --window "$about" 200 130
xdotool mousemove --window "$about" 275 126
expect_colour "$web" navy "dragged on with the left button held on \"&Ok\""
xdotool mouseup 1
expect_colour "$web" navy "after the left release over it"
window_named "Informazioni" >/dev/null || fail "the release away from \"&Ok\" closed the dialog"
xdotool click 1
sleep 0.5
[[ -z "$(opened)" ]] || fail "a click on a link never entered opened $(opened)"
xdotool mousemove --window "$about" 275 140
expect_colour "$web" black "on leaving without an entry"

# A right press on the mail link dragged onto the web link and released there.
xdotool mousemove --window "$about" 290 86
xdotool mousemove --window "$about" 289 86 mousedown 3
expect_colour "$mail" red "right button held on the mail link"
xdotool mousemove --window "$about" 280 110
xdotool mousemove --window "$about" 275 126
expect_colour "$web" blue "dragged on with the right button held"
xdotool mouseup 3
for _ in $(seq 30); do [[ -n "$(opened)" ]] && break; sleep 0.1; done
[[ "$(opened)" == "http://"* ]] || fail "the right release over the web link opened \"$(opened)\", not the web link"
[[ "$(opened | wc -l)" == 1 ]] || fail "more than one link opened: $(opened)"

xdotool mousemove --window "$about" 177 156 click 1
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Informazioni$' >/dev/null 2>&1 || break; sleep 0.1; done
alt_e_ends "$main"
