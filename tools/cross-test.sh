#!/usr/bin/env bash
# Installs what is missing, cross-builds brimsel-index.exe, the window brimsel.exe and the core's
# tests for Windows with mingw-w64 (build/win), and runs the tests under Wine in a fresh Wine
# prefix in a temporary folder, with no display. Then runs brimsel-index.exe end to end on
# sample folders and compares what it writes with the native build's output, and checks that
# brimsel.exe is a window program that needs no DLL beyond the system's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh core windows

jobs=$(nproc)
cmake --preset windows
cmake --build --preset windows -j "$jobs"
# The native program, to compare the two builds' indexes byte for byte.
cmake -S . -B build/win-host -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIMSEL_WERROR=ON \
    -DBRIMSEL_BENCH=OFF -DBRIMSEL_GUI=OFF -DBUILD_TESTING=OFF
cmake --build build/win-host -j "$jobs" --target brimsel-index

# --- A Wine of our own --------------------------------------------------------------------------
scratch="$(mktemp -d)"
source tools/wine-env.sh "$scratch"
# No display at all.
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    chmod -R u+w "$scratch" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

echo "Preparing a Wine prefix in $WINEPREFIX"
# One server for every run below, rather than one started (slowly) for each.
boot_wine
# A scratch drive M: for the tests of a drive's root.
mkdir -p "$scratch/drive-m"
ln -s "$scratch/drive-m" "$WINEPREFIX/dosdevices/m:"
export BRIMSEL_TEST_DRIVE=M:

ctest --test-dir build/win --output-on-failure --no-tests=error

# --- brimsel-index.exe end to end ----------------------------------------------------------------
exe="$PWD/build/win/cli/brimsel-index.exe"
native="$PWD/build/win-host/cli/brimsel-index"
out="$scratch/out" err="$scratch/err" status="$scratch/status"
failures=0
passed=0

# Runs brimsel-index.exe with no terminal on standard input; keeps its output (without the CR
# of Windows line ends) and its exit status.
run() {
    local code=0
    "$wine" "$exe" "$@" </dev/null >"$out" 2>"$err" || code=$?
    sed -i 's/\r$//' "$out" "$err"
    echo "$code" >"$status"
}
# check DESCRIPTION CONDITION: counts the condition (shell code) as passed or failed.
check() {
    if eval "$2"; then
        passed=$((passed + 1))
    else
        failures=$((failures + 1))
        echo "FAILED: $1" >&2
        echo "  status $(cat "$status"); stdout: $(cat "$out"); stderr: $(cat "$err")" >&2
    fi
}
status_is() { [[ "$(cat "$status")" == "$1" ]]; }
# stderr has the line; its last line is the last one given.
err_has() { grep -qxF "$1" "$err"; }
err_ends_with() { [[ "$(tail -n 1 "$err")" == "$1" ]]; }
# The lines of stdout or stderr are exactly the arguments.
out_is() { [[ "$(cat "$out")" == "$(printf '%s\n' "$@")" ]]; }
err_is() { [[ "$(cat "$err")" == "$(printf '%s\n' "$@")" ]]; }

created="Creazione del file ALBUMS.INF effettuata con successo."
replace="File ALBUMS.INF esistente. Sostituirlo ?"
replace_yes="$replace sì (--yes)"
replace_no="$replace no (--no)"
cannot="Impossibile creare il file ALBUMS.INF."

# A collection that shows every rule: names outside the code page, disc folders in any case, a
# file named like one, and what Windows reports as read-only, hidden or a link.
music="$scratch/Musica"
mkdir -p "$music/Verdi - Aida"/{CD1,CD2,CD3} "$music/Mina - Studio Uno"/{cd1,Cd2} \
    "$music/Èlite Jazz Band/CD1" "$music/Dvořák - Sinfonie"/{CD1,CD2} "$music/Paolo Conte" \
    "$music/Sola lettura/CD1" "$music/.cache/CD1" "$music/Altro/CD4"
touch "$music/Verdi - Aida/CD4" "$music/copertina.jpg"
chmod a-w "$music/Sola lettura" "$music/Verdi - Aida/CD3"
ln -s "Paolo Conte" "$music/Collegamento"
mkdir -p "$scratch/native"
cp -a "$music" "$scratch/native/"

run --title "Classici italiani" "$(winpath "$music")"
check "a build ends with the success message on stdout" 'status_is 0 && out_is "$created" && err_is'
"$native" --title "Classici italiani" "$scratch/native/Musica" >/dev/null
check "the Windows and the native build write the same index" \
    'cmp "$music/ALBUMS.INF" "$scratch/native/Musica/ALBUMS.INF"'

run --list "$(winpath "$music/ALBUMS.INF")"
"$native" --list "$music/ALBUMS.INF" >"$scratch/native-list"
check "--list through a pipe prints what the native build prints" \
    'status_is 0 && cmp "$out" "$scratch/native-list" && grep -q "Èlite Jazz Band" "$out"'
check "no read-only, hidden or linked album; no read-only disc folder or file named like one" \
    'grep -qx " 2  Verdi - Aida" "$out" && grep -qx " 1  Èlite Jazz Band" "$out" && grep -qx " 2  Dvo?ák - Sinfonie" "$out" && ! grep -qE "Sola lettura|cache|Collegamento" "$out"'

cp "$music/ALBUMS.INF" "$scratch/before"
run --no "$(winpath "$music")"
check "--no keeps an existing index (status 3)" \
    'status_is 3 && err_ends_with "$replace_no" && cmp "$music/ALBUMS.INF" "$scratch/before"'

run --yes "$(winpath "$music")"
check "--yes replaces an existing index" 'status_is 0 && out_is "$created" && err_ends_with "$replace_yes"'

printf 'old index' >"$music/ALBUMS.INF"
chmod a-w "$music/ALBUMS.INF"
run --yes "$(winpath "$music")"
check "a read-only index is message 4 and stays as it was" \
    'status_is 1 && err_has "$replace_yes" && err_ends_with "$cannot" && [[ "$(cat "$music/ALBUMS.INF")" == "old index" ]]'
check "no temporary file is left behind" '[[ -z "$(find "$music" -maxdepth 1 -name "~*")" ]]'

# A drive letter and a colon: that drive's root.
mkdir -p "$scratch/drive-n/Album/CD1" "$scratch/drive-n/Album/CD2"
ln -s "$scratch/drive-n" "$WINEPREFIX/dosdevices/n:"
run N:
check "\"N:\" builds the index in that drive's root" 'status_is 0 && [[ -f "$scratch/drive-n/ALBUMS.INF" ]]'
run --list 'N:\ALBUMS.INF'
check "that index holds the root's album" 'status_is 0 && grep -qx " 2  Album" "$out"'

# A destination whose name the code page cannot hold arrives whole through the wide entry point.
mkdir -p "$scratch/Raccolta ř/Album ř/CD1"
run "$(winpath "$scratch/Raccolta ř")"
check "a destination outside the code page is found" 'status_is 0 && [[ -f "$scratch/Raccolta ř/ALBUMS.INF" ]]'
run --list "$(winpath "$scratch/Raccolta ř/ALBUMS.INF")"
check "its album is stored with \"?\" for \"ř\"" 'status_is 0 && grep -qx " 1  Album ?" "$out"'

# A write that comes up short (the file size limit stands in for a full disk): the standard
# error report with its full stop, and no file left.
mkdir -p "$scratch/Pieno"/{A1,A2,A3,A4,A5,A6}
(
    trap '' XFSZ
    ulimit -f 1
    run "$(winpath "$scratch/Pieno")"
)
check "a short write is reported as \"Disk full.\" and leaves no file" \
    'status_is 1 && err_is "Disk full." && [[ "$(ls -A "$scratch/Pieno" | tr "\n" " ")" == "A1 A2 A3 A4 A5 A6 " ]]'

# More than 199 albums: a message with an accented letter, through a pipe as UTF-8, and on a
# console, where it must go as UTF-16 (Wine's console shows it as UTF-8 on its terminal).
mkdir -p "$scratch/Troppi"
(cd "$scratch/Troppi" && mkdir $(seq -f "Album_%03g" 1 200))
too_many="Troppi album nella directory: ALBUMS.INF può contenerne al massimo 199."
run "$(winpath "$scratch/Troppi")"
check "a message with an accent reaches a pipe as UTF-8" 'status_is 1 && err_is "$too_many"'
script -qec "$wine $exe '$(winpath "$scratch/Troppi")'" /dev/null </dev/null >"$scratch/console" 2>&1 || true
check "and reaches a console intact" 'grep -q "può" "$scratch/console"'

run --title "$(printf 'x%.0s' {1..61})" "$(winpath "$music")"
check "a usage error is status 2 with the program's name" 'status_is 2 && grep -q "^brimsel-index: " "$err"'

echo "brimsel-index.exe under Wine: $passed passed, $failures failed"

# --- brimsel.exe, as built ----------------------------------------------------------------------
window_exe="build/win/win/window/brimsel.exe"
window_passed=0 window_failures=0
window_check() {
    if eval "$2"; then
        window_passed=$((window_passed + 1))
    else
        window_failures=$((window_failures + 1))
        echo "FAILED: $1" >&2
    fi
}
window_check "brimsel.exe is built" '[[ -f "$window_exe" ]]'
if [[ -f "$window_exe" ]]; then
    x86_64-w64-mingw32-objdump -p "$window_exe" >"$scratch/window-headers"
    window_check "brimsel.exe is a 64-bit PE program for the GUI subsystem" \
        'grep -q "file format pei-x86-64" "$scratch/window-headers" && grep -q "^Subsystem[[:space:]]*00000002" "$scratch/window-headers"'
    # It is copied alone onto a user's machine: every DLL it imports must come with Windows.
    system_dlls='^(kernel32|user32|gdi32|comctl32|shell32|advapi32|mpr|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\.dll$'
    sed -n 's/^[[:space:]]*DLL Name: //p' "$scratch/window-headers" >"$scratch/window-dlls"
    window_check "brimsel.exe imports system DLLs only (it imports: $(tr '\n' ' ' <"$scratch/window-dlls"))" \
        '[[ -s "$scratch/window-dlls" ]] && ! tr "[:upper:]" "[:lower:]" <"$scratch/window-dlls" | grep -qvE "$system_dlls"'
fi
echo "brimsel.exe as built: $window_passed passed, $window_failures failed"

# --- brimsel.exe, driven from outside on a virtual X server -------------------------------------
# WindowDriver.exe works the window through the system's calls, as a person or an accessibility
# tool would, in a Wine of its own with a display.
driver_failures=0
BRIMSEL_NATIVE_INDEX="$native" bash tools/drive-window.sh build/win || driver_failures=1
((failures == 0 && window_failures == 0 && driver_failures == 0))
