#!/usr/bin/env bash
# Starts the window program on a virtual X server and checks that the class in its WM_CLASS is
# the StartupWMClass of its desktop entry: that is how a desktop's task bar and start-up
# notice tie the open window to the menu entry (and its icon) that started it.
#   bash tools/window-class-check.sh PATH/TO/brimsel PATH/TO/brimsel.desktop
set -euo pipefail
program="$(realpath "${1:?usage: window-class-check.sh PATH/TO/brimsel PATH/TO/brimsel.desktop}")"
entry="${2:?usage: window-class-check.sh PATH/TO/brimsel PATH/TO/brimsel.desktop}"

if [[ "${3:-}" != --on-display ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$0" "$program" "$entry" --on-display
fi

expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n "$expected" ]] || { echo "window-class-check: $entry has no StartupWMClass" >&2; exit 1; }

cd "$(mktemp -d)"
"$program" 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^Brimsel v1.1$' | head -n 1) || {
    echo "window-class-check: no window captioned \"Brimsel v1.1\"" >&2
    exit 1
}
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
if [[ "$class" != "$expected" ]]; then
    echo "window-class-check: the window's class is \"$class\", the entry's StartupWMClass \"$expected\"" >&2
    exit 1
fi
echo "window-class-check: the window's class \"$class\" is its entry's StartupWMClass"
