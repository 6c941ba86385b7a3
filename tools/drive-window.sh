#!/usr/bin/env bash
# Drives a cross-built brimsel.exe from outside under Wine on a virtual X server of its own:
#
#   bash tools/drive-window.sh [BUILD_DIR] [group...]
#
# BUILD_DIR is a mingw-w64 build folder (build/win by default) holding win/window/brimsel.exe and
# tests/win/WindowDriver.exe; the groups are WindowDriver's (all when none is named), and
# "accessibility", which runs tests/win/WindowAccessibilityTest.exe: the windows' accessible
# objects read in the test's own process (with no group named, it runs first). Makes a
# Wine prefix and a sample collection in a temporary folder, takes the first free X display from
# :97 on, prints WindowDriver's lines and a summary, and exits 1 when a check failed or none ran.
# With BRIMSEL_NATIVE_INDEX set to a native brimsel-index, the index the window writes must equal
# that program's byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/win}"
shift || true
window_exe="$build/win/window/brimsel.exe"
driver_exe="$build/tests/win/WindowDriver.exe"
for needed in "$window_exe" "$driver_exe"; do
    [[ -f "$needed" ]] || { echo "drive-window: $needed is not built" >&2; exit 1; }
done

scratch="$(mktemp -d)"
source tools/wine-env.sh "$scratch"
unset WAYLAND_DISPLAY
xvfb_pid=""
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    chmod -R u+w "$scratch" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

display=""
for number in $(seq 97 140); do
    # A display is taken when its lock or its socket exists.
    if [[ ! -e "/tmp/.X$number-lock" && ! -e "/tmp/.X11-unix/X$number" ]]; then
        display=":$number"
        Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
        xvfb_pid=$!
        # Ready when its socket appears; gone when another run took the display first.
        for _ in $(seq 100); do
            [[ -S "/tmp/.X11-unix/X$number" ]] || ! kill -0 "$xvfb_pid" 2>/dev/null && break
            sleep 0.1
        done
        kill -0 "$xvfb_pid" 2>/dev/null && [[ -S "/tmp/.X11-unix/X$number" ]] && break
        display="" xvfb_pid=""
    fi
done
if [[ -z "$display" ]]; then
    echo "FAILED: no virtual X server for WindowDriver.exe ($(cat "$scratch/xvfb.log" 2>/dev/null))" >&2
    exit 1
fi
export DISPLAY="$display"

# The server is started with the display set: a Wine server started without one never shows a
# window afterwards.
boot_wine
# A scratch drive M: for the checks of a drive's root, and a drive of each other kind for the
# drive selector's pictures: Wine takes a drive's kind from its registry. The prefix's services
# list the drives when they start, so they are started again (with the display still set).
mkdir -p "$scratch/drive-m/Archivio"
ln -s "$scratch/drive-m" "$WINEPREFIX/dosdevices/m:"
printf 'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Wine\\Drives]\n' >"$scratch/drives.reg"
for drive in f:floppy n:network r:cdrom s:ramdisk; do
    letter="${drive%%:*}"
    mkdir -p "$scratch/drive-$letter"
    ln -s "$scratch/drive-$letter" "$WINEPREFIX/dosdevices/$letter:"
    printf '"%s:"="%s"\n' "$letter" "${drive#*:}" >>"$scratch/drives.reg"
done
# The links the window opens go through the shell to Wine's browser or mailer, which here is a
# script that writes each into a record the driver reads (BRIMSEL_OPENED_LINKS).
links="$scratch/opened-links"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$links" >"$scratch/record-link"
chmod +x "$scratch/record-link"
printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\WineBrowser]\n"Browsers"="%s"\n"Mailers"="%s"\n' \
    "$scratch/record-link" "$scratch/record-link" >>"$scratch/drives.reg"
export BRIMSEL_OPENED_LINKS
BRIMSEL_OPENED_LINKS="$(winpath "$links")"
"$wine" regedit /S "$(winpath "$scratch/drives.reg")"
"$wineserver" -k
"$wineserver" -w
"$wineserver" -p
export BRIMSEL_TEST_DRIVE=M:
# The driver reads what the X server holds for a window (its icon) through the host's xprop.
if xprop="$(command -v xprop)"; then
    export BRIMSEL_XPROP
    BRIMSEL_XPROP="$(winpath "$xprop")"
fi

# A folder vanishes under a Windows program when another program of the system removes it: the
# driver does that through the host's rmdir, which no handle Wine holds on a folder stops.
export BRIMSEL_RMDIR
BRIMSEL_RMDIR="$(winpath "$(command -v rmdir)")"

driven="$scratch/Guidata/Musica"
# Names outside the code page and disc folders in any case, so that the index the window writes
# can be held against the native command line's byte for byte.
mkdir -p "$driven/Verdi - Aida"/{CD1,CD2} "$driven/Mina - Studio Uno"/{CD1,cd2} "$driven/Paolo Conte/CD1" \
    "$driven/Dvořák - Sinfonie"/{CD1,CD2,CD3} "$driven/Èlite Jazz Band"

# With BRIMSEL_NATIVE_INDEX naming a native brimsel-index, the index it writes for a copy of the
# collection is the one the window's must equal.
if [[ -n "${BRIMSEL_NATIVE_INDEX:-}" ]]; then
    mkdir -p "$scratch/native"
    cp -a "$driven" "$scratch/native/"
    "$BRIMSEL_NATIVE_INDEX" "$scratch/native/Musica" >/dev/null
    export BRIMSEL_EXPECTED_INDEX
    BRIMSEL_EXPECTED_INDEX="$(winpath "$scratch/native/Musica/ALBUMS.INF")"
fi

# The in-process test of the accessible objects, when asked for or when every group runs.
accessibility_exe="$build/tests/win/WindowAccessibilityTest.exe"
groups=()
run_accessibility=$(($# == 0))
for group in "$@"; do
    if [[ "$group" == accessibility ]]; then run_accessibility=1; else groups+=("$group"); fi
done
accessibility_failed=0
if ((run_accessibility)); then
    if [[ -f "$accessibility_exe" ]]; then
        (cd "$driven" && timeout 600 "$wine" "$OLDPWD/$accessibility_exe" </dev/null >"$scratch/accessibility" 2>&1) ||
            accessibility_failed=1
        sed -i 's/\r$//' "$scratch/accessibility"
        grep -E '^\[ *(OK|FAILED|PASSED) *\]|Failure|^ *(Actual|Expected|Value of|Which is)' "$scratch/accessibility" || true
        if ((accessibility_failed)); then
            echo "FAILED: WindowAccessibilityTest.exe" >&2
            tail -n 20 "$scratch/accessibility" >&2
        fi
    else
        accessibility_failed=1
        echo "FAILED: $accessibility_exe is not built" >&2
    fi
    if ((${#groups[@]} == 0 && $# > 0)); then
        echo "WindowAccessibilityTest.exe on $display: $( ((accessibility_failed)) && echo failed || echo passed)"
        exit "$accessibility_failed"
    fi
fi

code=0
timeout 300 "$wine" "$driver_exe" "$(winpath "$PWD/$window_exe")" "$(winpath "$driven")" "${groups[@]}" \
    </dev/null >"$scratch/driver" 2>&1 || code=$?
sed -i 's/\r$//' "$scratch/driver"
cat "$scratch/driver"
passed=$(grep -c '^ok ' "$scratch/driver" || true)
failed=$(grep -c '^FAIL ' "$scratch/driver" || true)
if ((code != 0 && failed == 0)); then
    # Ended without saying why (a crash, or the time limit): that is a failure too.
    failed=1
    echo "FAILED: WindowDriver.exe ended with status $code" >&2
elif ((passed == 0)); then
    failed=$((failed + 1))
    echo "FAILED: WindowDriver.exe reported no check" >&2
fi
echo "brimsel.exe driven on $display: $passed passed, $failed failed"
((accessibility_failed)) && echo "WindowAccessibilityTest.exe failed"
((failed == 0 && accessibility_failed == 0))
