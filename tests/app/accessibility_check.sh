#!/usr/bin/env bash
# The real brimsel as a screen reader user meets it: on a virtual X server (Xvfb, no window
# manager) with a session bus and the accessibility bus, and the screen reader's flag raised on it
# as Orca raises it, accessibility_walk.py reads the main window, the folder dialog, the About
# dialog and the message boxes through AT-SPI (names, roles, states, key bindings) and works the
# whole road with keys alone: a folder typed, the title box ticked with Space, a title typed,
# Enter builds, the question to replace the index answered with Alt+Y and the message with Enter;
# F4 opens the folder dialog, whose folder Tab, Down and Enter choose and Enter on "OK" hands back;
# Alt+A opens About, Tab reaches each link and Enter or Space opens it (through a stand-in for
# xdg-open first on the PATH, which notes what it was given); Alt+E ends the program.
# Each window must read in the order a sighted user reads it, dialogs and message boxes must say
# they are modal, one object alone must say it has the focus, the first focus event of a dialog
# must be its first control's, and a box opening or closing must not make the main window flicker
# between "activate" and "deactivate" (accessibility_events.py listens meanwhile). The focus
# must show on the screen, at a dialog's first focus too, by a mark that differs by 3:1 from the
# same place without it, and the folder list's selected line must read at 4.5:1
# (accessibility_pixels.py measures the screenshots).
# Then ALBUMS.INF must be byte for byte what brimsel-index writes for the same folder and title.
#   bash tests/app/accessibility_check.sh PATH/TO/brimsel PATH/TO/brimsel-index
set -euo pipefail

usage="usage: accessibility_check.sh PATH/TO/brimsel PATH/TO/brimsel-index"
program="$(realpath "${1:?$usage}")"
indexer="$(realpath "${2:?$usage}")"
launcher=/usr/libexec/at-spi-bus-launcher
here="$(cd "$(dirname "$0")" && pwd)"

missing() {
    echo "accessibility_check: $1 is missing (bash tools/install-deps.sh gui)" >&2
    exit 1
}
for tool in dbus-run-session dbus-send xvfb-run xauth xdotool; do
    command -v "$tool" >/dev/null || missing "$tool"
done
[[ -x "$launcher" ]] || missing "$launcher (at-spi2-core)"
# Debian's own Python, which has Debian's pyatspi, whatever python3 comes first on the PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing "pyatspi for /usr/bin/python3 (python3-pyatspi)"

if [[ "${3:-}" != --in-session ]]; then
    # dbus-daemon says, as root, that it could not raise its limit of open files: harmless.
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        bash "$0" "$program" "$indexer" --in-session 2> >(grep -v 'Failed to set fd limit' >&2)
fi

fail() {
    echo "accessibility_check: $*" >&2
    exit 1
}

source "$here/x-session.sh"
open_scratch

# The accessibility bus, started as a desktop session starts it, by asking the session bus for
# its address; then the flag that a screen reader raises on it.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>"$work/at-spi.txt" && break
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null 2>>"$work/at-spi.txt" ||
    fail "the accessibility bus did not start: $(cat "$work/at-spi.txt")"

# The music folder, with an index already there so that building asks to replace it; the same
# albums in a copy that brimsel-index indexes; another folder for the folder dialog to hand back.
title="Raccolta di prova"
mkdir -p "$work/Musica/Verdi - Aida/CD1" "$work/Musica/Verdi - Aida/CD2" "$work/Musica/Paolo Conte" \
    "$work/Musica/Mina/CD1" "$work/Altro" "$work/copia"
cp -a "$work/Musica" "$work/copia/"
head -c 260 /dev/zero >"$work/Musica/ALBUMS.INF"
"$indexer" --title "$title" "$work/copia/Musica" >"$work/indexer.txt" 2>&1 ||
    fail "brimsel-index failed: $(cat "$work/indexer.txt")"

record_links

cd "$work"
"$program" 2>"$work/stderr.txt" &
pid=$!

/usr/bin/python3 "$here/accessibility_walk.py" "$work/Musica" "$work/Altro" "$title" "$BRIMSEL_CHECK_OPENED" ||
    fail "the walk failed; the program said: $(cat "$work/stderr.txt")"

# The walk ended with Alt+E.
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Alt+E did not end the program"
wait "$pid" || fail "the program ended with status $?"
pid=

cmp "$work/Musica/ALBUMS.INF" "$work/copia/Musica/ALBUMS.INF" ||
    fail "the window's ALBUMS.INF differs from brimsel-index's for the same folder and title"
echo "accessibility_check: passed"
