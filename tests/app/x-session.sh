# Sourced by the checks that run the real brimsel on a virtual X server (DISPLAY set):
#   open_scratch        makes a scratch folder $work, removed when the check ends, when the
#                       program started as $pid and the window manager as $wm are stopped
#   window_named NAME   waits up to 20 seconds for a visible window of the program named exactly
#                       NAME and prints its id; fails when none came
#   start_openbox LOG   starts openbox, its pid in $wm and its output in LOG, and waits up to 10
#                       seconds for it to manage the screen; fails when it did not
#   record_links        puts an xdg-open first on the PATH ($work/bin) that only writes each
#                       link it is asked to open, one a line, into $BRIMSEL_CHECK_OPENED
#   alt_e_ends WINDOW   presses Alt+E over the main window WINDOW and checks, with the script's
#                       fail, that the program ($pid) ends within 10 seconds with status 0

open_scratch() {
    work="$(mktemp -d)"
    pid=
    wm=
    trap 'scratch_cleanup' EXIT
}

record_links() {
    mkdir -p "$work/bin"
    cat >"$work/bin/xdg-open" <<'OPENER'
#!/bin/sh
printf '%s\n' "$1" >>"$BRIMSEL_CHECK_OPENED"
OPENER
    chmod +x "$work/bin/xdg-open"
    export BRIMSEL_CHECK_OPENED="$work/opened.txt"
    : >"$BRIMSEL_CHECK_OPENED"
    PATH="$work/bin:$PATH"
}

scratch_cleanup() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    [[ -n "$wm" ]] && kill "$wm" 2>/dev/null
    rm -rf "$work"
}

window_named() {
    local id
    for _ in $(seq 200); do
        for id in $(xdotool search --onlyvisible --class brimsel 2>/dev/null); do
            [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$1" ]] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

alt_e_ends() {
    xdotool mousemove --window "$1" 150 74 key alt+e
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "Alt+E did not end the program"
    wait "$pid" || fail "the program ended with status $?"
    pid=
}

start_openbox() {
    openbox --sm-disable >"$1" 2>&1 &
    wm=$!
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
    wmctrl -m >/dev/null 2>&1
}
