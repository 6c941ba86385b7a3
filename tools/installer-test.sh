#!/usr/bin/env bash
# Holds the Windows packages that tools/package.sh made against what a release must be:
#   bash tools/installer-test.sh PACKAGES_DIR
# PACKAGES_DIR holds brimsel-VERSION-win64.exe (the installer) and brimsel-VERSION-win64.zip.
#   - The files, as read by tools/pe-facts.py: brimsel.exe and brimsel-index.exe can be loaded
#     anywhere (ASLR, high entropy), never run data (DEP/NX), carry a stack protector and no
#     link time; brimsel-index.exe's manifest; the installer's and the uninstaller's version
#     record and DEP/NX (their ASLR as far as the NSIS stubs allow).
#   - The installer, silently under Wine in a prefix of its own: it installs LICENSE; it
#     refuses, with its own exit code and nothing changed (files, installed-programs entry),
#     to replace a program that is running or a file another program holds, to put this
#     version over a newer one, and to install for all users over an installation for this
#     user or the reverse. With pages, on a virtual X server, it asks to retry or cancel
#     over a file another program holds, and Retry installs once the file is free.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
# Wine and mingw-w64 (the helper below), unzip, python3 for tools/pe-facts.py.
bash tools/install-deps.sh windows packaging

packages="$(realpath "${1:?usage: bash tools/installer-test.sh PACKAGES_DIR}")"
version=$(sed -n 's/^project(Brimsel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
installer="$packages/brimsel-$version-win64.exe"
zip="$packages/brimsel-$version-win64.zip"
for package in "$installer" "$zip"; do
    [[ -f "$package" ]] || { echo "no $package" >&2; exit 1; }
done
# The installer's own exit codes (packaging/windows/NSIS.template.in).
readonly CANNOT_REPLACE=3 NEWER_INSTALLED=4 OTHER_SCOPE=5

scratch="$(mktemp -d)"
source tools/wine-env.sh "$scratch"
# No desktop menu entries written into this machine's home for the installer's shortcuts.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES,winemenubuilder.exe=d"
held=()
cleanup() {
    local pid
    "$wineserver" -k 2>/dev/null || true
    for pid in "${held[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

source tools/checks.sh "$scratch"

# --- The files ---------------------------------------------------------------------------------
unzip -q "$zip" -d "$scratch/zip"
programs="$scratch/zip/brimsel-$version-win64"

# has_facts FILE LINE...: each line is one of the file's facts, as written.
has_facts() {
    local file=$1 facts
    shift
    facts=$(python3 tools/pe-facts.py "$file") || return 1
    for line in "$@"; do
        grep -qxF -- "$line" <<<"$facts" || { printf '%s has no "%s"; it has:\n%s\n' "$file" "$line" "$facts"; return 1; }
    done
}
fact() { python3 tools/pe-facts.py "$1" | sed -n "s/^$2: //p"; }
has_flags() {
    local file=$1 flags
    shift
    flags=" $(fact "$file" dll-characteristics) "
    for flag in "$@"; do [[ "$flags" == *" $flag "* ]] || { echo "$file lacks $flag:$flags"; return 1; }; done
}
# ASLR holds only where the loader can move the program: relocations, and no flag saying
# they were stripped.
movable() {
    (($(fact "$1" base-relocations) > 0)) && [[ " $(fact "$1" characteristics) " != *" RELOCS_STRIPPED "* ]] ||
        { echo "$1 cannot be moved: $(fact "$1" characteristics), $(fact "$1" base-relocations) bytes of relocations"; return 1; }
}
# A guarded function calls the failure routine where its canary is found changed; a program
# built without the protector has no such routine at all.
stack_protected() {
    local calls
    calls=$(fact "$1" stack-protector-calls)
    ((calls >= 20)) || { echo "$1: $calls calls to __stack_chk_fail"; return 1; }
}
for program in brimsel.exe brimsel-index.exe; do
    check "$program has ASLR with high entropy and DEP/NX" has_flags "$programs/$program" HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT
    check "$program can be moved by the loader (relocations kept)" movable "$programs/$program"
    check "$program has a stack protector" stack_protected "$programs/$program"
    check "$program has no link time in its header" has_facts "$programs/$program" "timestamp: 0"
done
# Windows 7, 8, 8.1 and 10/11.
check "brimsel-index.exe has its manifest: Windows 7 to 11, long paths, no elevation" has_facts "$programs/brimsel-index.exe" \
    "manifest.supportedOS: {35138b9a-5d96-4fbd-8e2d-a2440225f93a}" "manifest.supportedOS: {4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}" \
    "manifest.supportedOS: {1f676c76-80e1-4239-95bb-83d0f6d0da78}" "manifest.supportedOS: {8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" \
    "manifest.longPathAware: true" "manifest.requestedExecutionLevel: asInvoker"
# Its records are in the system's ANSI code page: UTF-8 as that code page would change them.
check "brimsel-index.exe keeps the system's code page" bash -c "! python3 tools/pe-facts.py '$programs/brimsel-index.exe' | grep -q '^manifest.activeCodePage'"

# The installer's and the uninstaller's version record, in both of the installer's languages
# (Italian 0x0410, English 0x0409), code page 1252 as NSIS's language files give it.
described() {
    local file=$1 language facts=("version.fixed: $version.0 $version.0")
    for language in 041004e4 040904e4; do
        facts+=("version.$language.ProductName: Brimsel" "version.$language.CompanyName: Brimsel developers"
            "version.$language.FileVersion: $version.0" "version.$language.ProductVersion: $version.0"
            "version.$language.LegalCopyright: © 2025-2026 Brimsel developers, MIT licence")
    done
    has_facts "$file" "${facts[@]}" || return 1
    [[ -n "$(fact "$file" 'version.041004e4.FileDescription')" && -n "$(fact "$file" 'version.040904e4.FileDescription')" ]] ||
        { echo "$file: no FileDescription"; return 1; }
}
check "the installer carries its version record" described "$installer"
check "the installer has DEP/NX" has_flags "$installer" NX_COMPAT
# Debian 12's NSIS stubs are linked without relocations, so the installer is loaded where it
# was linked, whatever its DYNAMIC_BASE says: ASLR is checked once a stub can be moved.
if movable "$installer" >/dev/null; then
    check "the installer has ASLR with high entropy" has_flags "$installer" HIGH_ENTROPY_VA DYNAMIC_BASE
else
    echo "SKIPPED: the installer's ASLR: its NSIS stub has no relocations ($(fact "$installer" characteristics))"
fi

# --- The installer under Wine ------------------------------------------------------------------
# A virtual X server of our own, on a display number it finds free, for the installer's pages;
# Wine's server must know the display from its start.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$scratch/display" >/dev/null 2>&1 &
held+=($!)
for _ in $(seq 50); do
    [[ -s "$scratch/display" ]] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$scratch/display")"
unset WAYLAND_DISPLAY
boot_wine
x86_64-w64-mingw32-gcc -O2 -municode -o "$scratch/hold-file.exe" tools/hold-file.c

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Brimsel'
user_key="HKCU\\$uninstall_key"
machine_key="HKLM\\$uninstall_key"
# Wine names the Windows user after the Unix one.
user_folder="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Brimsel"
machine_folder="$WINEPREFIX/drive_c/Program Files/Brimsel"

# run_installer [OPTION...]: the installer, silently; prints its exit code.
run_installer() {
    local status=0
    "$wine" "$installer" /S "$@" </dev/null >/dev/null 2>&1 || status=$?
    echo "$status"
}
# exits_with CODE OPTION...: the silent installer ends with that exit code.
exits_with() {
    local expected=$1 status
    shift
    status=$(run_installer "$@")
    [[ "$status" == "$expected" ]] || { echo "the installer $* exited with $status, not $expected"; return 1; }
}
entry() { "$wine" reg query "$1" 2>/dev/null | tr -d '\r' | grep REG_ | sort; }
# The state an installation leaves: its files' checksums and its installed-programs entry.
state() {
    (cd "$1" && md5sum -- *)
    entry "$2"
}
# uninstall KEY FOLDER: the entry's silent uninstaller, which copies itself away and returns at
# once; waits until its copy is done.
uninstall() {
    local command
    command=$("$wine" reg query "$1" /v QuietUninstallString 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p')
    eval "set -- $command"
    "$wine" "$@" </dev/null >/dev/null 2>&1 || true
    for _ in $(seq 150); do
        [[ ! -e "$2" ]] && ! "$wine" reg query "$1" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    echo "the uninstaller left $2 or $1"
    return 1
}
# An older build in place: each installed file ends in a mark the package's files lack (a
# program still runs with data after its last section), so a replaced file shows.
mark_installation() {
    local file
    for file in "$1"/*; do printf 'installed before' >>"$file"; done
}
# refuses CODE FOLDER KEY OPTION...: the silent installer exits with CODE and leaves the
# installation's files and entry as they were.
refuses() {
    local code=$1 folder=$2 key=$3
    shift 3
    local before refused=0
    before=$(state "$folder" "$key")
    exits_with "$code" "$@" || refused=1
    [[ "$(state "$folder" "$key")" == "$before" ]] || { echo "the installation changed:"; diff <(echo "$before") <(state "$folder" "$key"); return 1; }
    return $refused
}

# shows TEXT FILE: a program's output in FILE comes to show TEXT.
shows() {
    for _ in $(seq 100); do
        grep -q "$1" "$2" && return 0
        sleep 0.2
    done
    cat "$2"
    return 1
}
# finish PID: waits a while for a program that was told to end, then ends it.
finish() {
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.2
    done
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

check "the installer installs for the current user" exits_with 0 /CurrentUser
check "the installed folder carries the licence" \
    bash -c "diff <(tr -d '\r' <'$user_folder/LICENSE') '$root/LICENSE'"
check "the uninstaller carries the version record" described "$user_folder/Uninstall.exe"
check "the uninstaller has DEP/NX" has_flags "$user_folder/Uninstall.exe" NX_COMPAT
mark_installation "$user_folder"

# The installed brimsel-index.exe waits at its question whether to replace an index: a terminal
# of its own (script) makes it ask, and a pipe that stays open keeps it waiting.
collection="$scratch/Musica"
mkdir -p "$collection/Verdi - Aida/CD1"
printf 'not an index' >"$collection/ALBUMS.INF"
mkfifo "$scratch/answer"
exec 3<>"$scratch/answer"
script -qefc "'$wine' '$user_folder/brimsel-index.exe' '$(winpath "$collection")'" /dev/null <&3 >"$scratch/question" 2>&1 &
asking=$!
held+=($asking)
check "brimsel-index.exe waits at its question" shows Sostituirlo "$scratch/question"
check "over a running brimsel-index.exe, the installer refuses and changes nothing" \
    refuses $CANNOT_REPLACE "$user_folder" "$user_key"
# No: the Enter of a terminal in raw mode is a carriage return.
printf 'n\r' >&3
exec 3>&-
finish $asking
check "the installed brimsel-index.exe still runs" \
    bash -c "[[ \"\$('$wine' '$user_folder/brimsel-index.exe' --version </dev/null | tr -d '\r')\" == 'brimsel-index $version' ]]"

# A file another program holds open, sharing nothing, until its input ends: it reads a pipe
# whose one writer is this script (fd 4).
mkfifo "$scratch/release"
"$wine" "$scratch/hold-file.exe" "$(winpath "$user_folder/LICENSE")" <"$scratch/release" >"$scratch/hold.log" 2>&1 &
holding=$!
held+=($holding)
exec 4>"$scratch/release"
check "the licence is held open by another program" shows held "$scratch/hold.log"
check "over a file held by another program, the installer refuses and changes nothing" \
    refuses $CANNOT_REPLACE "$user_folder" "$user_key"

# With pages, as a user meets them: the default button of each page up to Install, then the
# question whether to retry or cancel.
# titled CAPTION: the shown windows with that caption, trailing blanks aside (Wine's 1x1
# windows left out).
titled() {
    local window
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        [[ "$(xdotool getwindowname "$window" | sed 's/ *$//')" == "$1" ]] || continue
        (($(xwininfo -id "$window" | awk '/Width:/ { print $2 }') > 1)) && echo "$window"
    done
    return 0
}
# showing COUNT CAPTION: waits until that many windows with the caption are shown.
showing() {
    for _ in $(seq 100); do
        [[ $(titled "$2" | wc -l) == "$1" ]] && return 0
        sleep 0.2
    done
    echo "not $1 windows \"$2\": $(titled "$2" | wc -l)"
    return 1
}
# keys WINDOW KEY...: a click at the window's corner, where no control is, makes it the active
# window (Wine gives keys to that one alone); then the keys.
keys() {
    local window=$1
    shift
    xdotool mousemove --window "$window" 5 5 && sleep 0.2 && xdotool mousemove --window "$window" 6 5 && sleep 0.2
    xdotool click 1
    sleep 0.5
    for key in "$@"; do
        xdotool key "$key"
        sleep 1
    done
}
# asks: the installer with pages, from Welcome through the licence, the scope (as installed)
# and the folder to Install; it asks, in a box with its own caption, and has written nothing.
asks() {
    local before window
    question=
    mark_installation "$user_folder"
    before=$(state "$user_folder" "$user_key")
    "$wine" "$installer" </dev/null >/dev/null 2>&1 &
    pages=$!
    held+=($pages)
    pages_window=
    for _ in $(seq 100); do
        for window in $(xdotool search --onlyvisible --name '^Brimsel' 2>/dev/null); do
            (($(xwininfo -id "$window" | awk '/Width:/ { print $2 }') > 1)) && pages_window=$window
        done
        [[ -n "$pages_window" ]] && break
        sleep 0.2
    done
    [[ -n "$pages_window" ]] || { echo "no installer window"; return 1; }
    caption=$(xdotool getwindowname "$pages_window" | sed 's/ *$//')
    keys "$pages_window" Return Return Return Return
    showing 2 "$caption" || return 1
    question=$(titled "$caption" | grep -vx "$pages_window")
    [[ "$(state "$user_folder" "$user_key")" == "$before" ]] || { echo "written before the answer"; return 1; }
}
# cancels: Cancel ends the installation, and closing its pages ends the installer with 3.
cancels() {
    local before status=0
    [[ -n "$question" ]] || { echo "no question to answer"; return 1; }
    before=$(state "$user_folder" "$user_key")
    keys "$question" Escape
    showing 1 "$caption" || return 1
    keys "$pages_window" Escape
    wait "$pages" || status=$?
    [[ $status == "$CANNOT_REPLACE" ]] || { echo "the installer exited with $status"; return 1; }
    [[ "$(state "$user_folder" "$user_key")" == "$before" ]] || { echo "the installation changed"; return 1; }
}
# retries: Retry, once the file is free, installs every file. The installer is then ended at
# its last page, before it could start the program.
retries() {
    [[ -n "$question" ]] || { echo "no question to answer"; return 1; }
    keys "$question" Return
    for _ in $(seq 100); do
        grep -lq 'installed before' "$user_folder"/* || break
        sleep 0.2
    done
    kill "$pages"
    wait "$pages" 2>/dev/null || true
    ! grep -l 'installed before' "$user_folder"/*
}
check "with pages, over a held file, the installer asks to retry or cancel" asks
check "... Cancel ends it with its exit code, nothing changed" cancels
check "with pages, over a held file, the installer asks again" asks
exec 4>&-
finish $holding
check "... Retry, once the file is free, installs every file" retries

# A version is compared part by part, as numbers: 1.10.0 is newer than 1.1.0.
for newer in 9.0.0 1.10.0 1.1.1; do
    "$wine" reg add "$user_key" /v DisplayVersion /d "$newer" /f >/dev/null 2>&1
    check "over $newer, the installer refuses and changes nothing" refuses $NEWER_INSTALLED "$user_folder" "$user_key"
done
for older in 1.0.9 "$version"; do
    "$wine" reg add "$user_key" /v DisplayVersion /d "$older" /f >/dev/null 2>&1
    mark_installation "$user_folder"
    check "over $older, the installer installs" exits_with 0
    check "over $older, every file is replaced" \
        bash -c "! grep -l 'installed before' '$user_folder'/*"
    check "over $older, the entry names $version" \
        bash -c "'$wine' reg query '$user_key' /v DisplayVersion | grep -q 'REG_SZ[[:space:]]*$version'"
done

# One installation at a time: for all users over one for this user, or the reverse, is refused.
shortcuts() { find "$WINEPREFIX/drive_c" -name 'Brimsel.lnk' -path '*/Start Menu/Programs/*' | sort; }
alone() {
    local folder=$1 key=$2 other_folder=$3 other_key=$4
    [[ ! -e "$other_folder" ]] || { echo "$other_folder was made"; return 1; }
    ! "$wine" reg query "$other_key" >/dev/null 2>&1 || { echo "$other_key was made"; return 1; }
    [[ $(shortcuts | wc -l) == 1 ]] || { echo "shortcuts:"; shortcuts; return 1; }
}
check "for all users over this user's installation, the installer refuses" \
    refuses $OTHER_SCOPE "$user_folder" "$user_key" /AllUsers
check "... leaving one installation, one entry and one shortcut" alone "$user_folder" "$user_key" "$machine_folder" "$machine_key"
check "this user's installation is uninstalled" uninstall "$user_key" "$user_folder"
check "the installer installs for all users" exits_with 0 /AllUsers
check "for this user over an installation for all users, the installer refuses" \
    refuses $OTHER_SCOPE "$machine_folder" "$machine_key" /CurrentUser
check "... leaving one installation, one entry and one shortcut" alone "$machine_folder" "$machine_key" "$user_folder" "$user_key"
check "the installation for all users is uninstalled" uninstall "$machine_key" "$machine_folder"

echo "Installer: $passed passed, $failures failed"
((failures == 0))
