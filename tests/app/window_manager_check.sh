#!/usr/bin/env bash
# Starts the real brimsel on a virtual X server under a window manager (openbox), which frames
# its windows and offers minimize on every one of them, and checks that each window is centred
# by its frame, that none can be maximized, that minimizing the folder dialog or the About dialog
# hides nothing, that the window manager's close on the folder dialog hands its folder back like
# "&OK", that the standard error report is centred too, and that the main window's icon name
# (what a taskbar shows) is the application title.
#   bash tests/app/window_manager_check.sh PATH/TO/brimsel
set -euo pipefail

program="$(realpath "${1:?usage: window_manager_check.sh PATH/TO/brimsel}")"
for tool in xvfb-run xauth xdotool openbox xprop xwininfo wmctrl; do
    command -v "$tool" >/dev/null || { echo "window_manager_check: $tool is missing (bash tools/install-deps.sh gui)" >&2; exit 1; }
done

if [[ "${2:-}" != --on-display ]]; then
    exec xvfb-run -a -n 130 -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$program" --on-display
fi

fail() {
    echo "window_manager_check: $*" >&2
    exit 1
}

source "$(dirname "$0")/x-session.sh"
open_scratch
mkdir -p "$work/Musica/Verdi - Aida/CD1" "$work/Musica/Alfa"

start_openbox "$work/openbox.txt" || fail "openbox did not start"

# Whether window $1 is mapped (not minimized, not closed).
viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"
}

# Waits up to 5 seconds for window $1 ($2 names it) to sit framed in the middle of the screen:
# its frame, client area and the frame's extents, centred within a pixel.
centred_by_frame() {
    local extents x y w h left right top bottom fx fy fw fh
    for _ in $(seq 50); do
        extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
        if [[ -n "$extents" ]]; then
            IFS=, read -r left right top bottom <<<"$extents"
            x=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *//p')
            y=$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left Y: *//p')
            w=$(xwininfo -id "$1" | sed -n 's/^ *Width: *//p')
            h=$(xwininfo -id "$1" | sed -n 's/^ *Height: *//p')
            fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
            if ((top > 0 && ${fx} * 2 + fw - 1024 <= 2 && ${fx} * 2 + fw - 1024 >= -2 \
                && fy * 2 + fh - 768 <= 2 && fy * 2 + fh - 768 >= -2)); then
                return 0
            fi
        fi
        sleep 0.1
    done
    fail "$2 is not centred by its frame: frame ${fw:-?} x ${fh:-?} at ${fx:-?},${fy:-?} on 1024 x 768 (extents ${extents:-none})"
}

# Window $1 ($2 names it) offers no maximize and no full screen.
no_maximize() {
    local actions
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ "$actions" != *MAXIMIZE* ]] || fail "$2 may be maximized: $actions"
    wmctrl -i -r "$1" -b add,fullscreen
    wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz
    sleep 0.5
    [[ "$(xprop -id "$1" _NET_WM_STATE)" != *FULLSCREEN* && "$(xprop -id "$1" _NET_WM_STATE)" != *MAXIMIZED* ]] ||
        fail "$2 was maximized or put full screen: $(xprop -id "$1" _NET_WM_STATE)"
}

# Minimizing dialog $1 ($2 names it) leaves it and the main window shown.
minimize_refused() {
    xdotool windowminimize "$1"
    sleep 1
    viewable "$1" || fail "minimizing $2 hid it"
    viewable "$main" || fail "minimizing $2 hid the main window"
}

# Clicks the folder button (304, 64, 23 x 22) and prints the dialog's id (it has no caption).
# Right after a modal box closed the main window may not take the click yet: it is clicked again
# until the dialog shows, which no second click can open twice, the dialog being modal.
open_folder_dialog() {
    local id
    for _ in $(seq 5); do
        xdotool mousemove --window "$main" 315 75 click 1
        for _ in $(seq 30); do
            for id in $(xdotool search --onlyvisible --class brimsel 2>/dev/null); do
                [[ "$id" != "$main" && -z "$(xdotool getwindowname "$id" 2>/dev/null | tr -d ' ')" ]] && { echo "$id"; return 0; }
            done
            sleep 0.1
        done
    done
    return 1
}

cd "$work/Musica"
"$program" 2>"$work/stderr.txt" &
pid=$!

main=$(window_named "Brimsel v1.1") || fail "no window captioned \"Brimsel v1.1\""
centred_by_frame "$main" "the main window"
icon_name=$(xprop -id "$main" _NET_WM_ICON_NAME)
[[ "$icon_name" == *'= "Brimsel v1.0"' ]] || fail "the main window's icon name is not the application title: $icon_name"
no_maximize "$main" "the main window"

dialog=$(open_folder_dialog) || fail "the folder dialog did not open"
centred_by_frame "$dialog" "the folder dialog"
no_maximize "$dialog" "the folder dialog"
minimize_refused "$dialog" "the folder dialog"

# The window manager's close is "&OK": the folder shown goes into the main window's field, and
# "&Esegui" (3, 90, 73 x 25) then builds there.
wmctrl -i -c "$dialog"
for _ in $(seq 50); do viewable "$dialog" || break; sleep 0.1; done
viewable "$dialog" && fail "the window manager's close left the folder dialog open"
xdotool mousemove --window "$main" 39 102 click 1
info=$(window_named "Information") || fail "no success message after the folder dialog was closed by the window manager"
[[ -f "$work/Musica/ALBUMS.INF" ]] || fail "ALBUMS.INF was not written into the folder handed back"
centred_by_frame "$info" "the success message"
xdotool mousemove --window "$info" 10 10 key Return
for _ in $(seq 50); do viewable "$info" || break; sleep 0.1; done
viewable "$info" && fail "Enter did not close the success message"

# The standard error report: a folder that went before it is opened. The list shows the chain
# from the root down to Musica, then Alfa first among its subfolders, 16 pixels an item from 41.
dialog=$(open_folder_dialog) || fail "the folder dialog did not open again"
depth=$(tr -cd / <<<"$work/Musica" | wc -c)
rmdir "$work/Musica/Alfa"
xdotool mousemove --window "$dialog" 60 $((41 + (depth + 1) * 16 + 8)) click --repeat 2 --delay 80 1
report=$(window_named "Brimsel v1.0") || fail "no standard error report for a folder that went"
centred_by_frame "$report" "the standard error report"
xdotool mousemove --window "$report" 10 10 key Return
for _ in $(seq 50); do viewable "$report" || break; sleep 0.1; done
wmctrl -i -c "$dialog"
for _ in $(seq 50); do viewable "$dialog" || break; sleep 0.1; done

# The About dialog, with Alt+A.
xdotool mousemove --window "$main" 150 74 key alt+a
about=$(window_named "Informazioni") || fail "Alt+A opened no About dialog"
centred_by_frame "$about" "the About dialog"
no_maximize "$about" "the About dialog"
minimize_refused "$about" "the About dialog"
xdotool mousemove --window "$about" 10 10 key Escape
for _ in $(seq 50); do viewable "$about" || break; sleep 0.1; done

alt_e_ends "$main"
echo "window_manager_check: passed"
