#!/usr/bin/env bash
# Holds the Windows packages that tools/package.sh made against what a release must be:
#   bash tools/installer-test.sh PACKAGES_DIR
# PACKAGES_DIR holds brimsel-VERSION-win64.exe (the installer) and brimsel-VERSION-win64.zip.
#   - The files, as read by tools/pe-facts.py: brimsel.exe and brimsel-index.exe can be loaded
#     anywhere (ASLR, high entropy), never run data (DEP/NX), carry a stack protector and no
#     link time; brimsel-index.exe's manifest; the installer's and the uninstaller's version
#     record and DEP/NX (their ASLR as far as the NSIS stubs allow).
#   - The licences that travel with the programs, in the zip and installed: LICENSE.txt and
#     THIRD-PARTY-NOTICES.txt with Windows line ends, the notices naming each run-time library
#     whose marks the programs carry and giving the licence texts as Debian's copyright files
#     on this machine give them.
#   - The installer, silently under Wine in a prefix of its own: it installs the licences; it
#     refuses, with its own exit code and nothing changed (files, installed-programs entry),
#     to replace a program that is running or a file another program holds, to put this
#     version over a newer one, and to install for all users over an installation for this
#     user or the reverse. With pages, on a virtual X server, it shows Brimsel's own pictures
#     (drawn from the icon as packaging/windows/installer-pictures.txt says), asks to retry or
#     cancel over a file another program holds, and Retry installs once the file is free.
#   - Explorer's verb on folders and on a folder's background, and the PATH, for each scope:
#     a PATH of over 2,000 characters (REG_EXPAND_SZ for the user, REG_SZ for the system)
#     gets the folder at its end and is byte for byte as it was after the uninstall; a new
#     command prompt finds brimsel-index by name; a PATH that names the folder already, and
#     /NoPath, leave it as it is; a PATH it may not change is told with exit code 6; the
#     registry holds no verb afterwards.
#   - The uninstaller, "Uninstall.exe /S" as a script runs it, has finished when it returns:
#     ten times in a row, uninstalled for one scope and at once installed for the other; with
#     pages, Cancel leaves the installation whole, Uninstall.exe included.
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
# --- The licences that travel with the programs -------------------------------------------------
# crlf FILE: every line ends in CR LF, so that Notepad on any Windows shows the lines.
crlf() {
    [[ -s "$1" ]] || { echo "no $1"; return 1; }
    ! grep -qv $'\r$' "$1" || { echo "$1 has lines without CR LF:"; grep -nv $'\r$' "$1" | head -3; return 1; }
}
# licences FOLDER: LICENSE.txt is LICENSE with Windows line ends, and the notices are there too.
licences() {
    crlf "$1/LICENSE.txt" && crlf "$1/THIRD-PARTY-NOTICES.txt" || return 1
    diff <(tr -d '\r' <"$1/LICENSE.txt") "$root/LICENSE"
}
check "the zip carries LICENSE.txt and THIRD-PARTY-NOTICES.txt with Windows line ends" licences "$programs"
# The run-time libraries that mingw-w64 links into a static program, each with a mark the code
# leaves in it, and the name the notices give it: a program that carries a mark has its
# library named.
marked_libraries() {
    local notices="$programs/THIRD-PARTY-NOTICES.txt" program mark name
    for program in brimsel.exe brimsel-index.exe; do
        while IFS='|' read -r mark name; do
            LC_ALL=C grep -qaF -- "$mark" "$programs/$program" || continue
            grep -qF -- "$name" "$notices" || { echo "$program carries \"$mark\", but the notices do not name $name"; return 1; }
            echo "$program: $name"
        done <<'MARKS'
Mingw-w64 runtime failure|1. The mingw-w64 run time
winpthreads/src/|2. winpthreads
basic_string::_M_create|libstdc++
*** stack smashing detected ***|libssp
GCC: (GNU) 12|3. GCC's run-time libraries
MARKS
    done
}
check "the notices name every run-time library whose marks the programs carry" marked_libraries
# Each licence text of the notices (after its heading 'Licence "NAME", as FILE gives it') is the
# one Debian's FILE gives: a paragraph "License: NAME" of a machine-readable copyright file, or
# the GCC Runtime Library Exception as the compiler's copyright file quotes it.
debian_text() {
    local name=$1 file=$2
    if [[ "$name" == "GCC RUNTIME LIBRARY EXCEPTION" ]]; then
        sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/^libquadmath/p' "$file" | sed '$d' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
    else
        awk -v name="License: $name" '
            found && /^[ \t]/ { line = substr($0, 2); print (line == "." ? "" : line); next }
            found { exit }
            $0 == name { getline next_line; if (next_line ~ /^[ \t]/) { found = 1; line = substr(next_line, 2); print (line == "." ? "" : line) } }
        ' "$file"
    fi
}
notices_texts() {
    local notices="$scratch/notices.txt" count=0 name file
    tr -d '\r' <"$programs/THIRD-PARTY-NOTICES.txt" >"$notices"
    while IFS='|' read -r name file; do
        [[ -f "$file" ]] || { echo "no $file on this machine"; return 1; }
        local expected given
        expected=$(debian_text "$name" "$file")
        [[ -n "$expected" ]] || { echo "$file has no text for $name"; return 1; }
        # The text between the heading's closing rule and the next rule (or the end).
        given=$(awk -v heading="Licence \"$name\", as $file gives it" '
            $0 == heading { state = 1; next }
            state == 1 && /^-+$/ { state = 2; next }
            state == 2 && /^-+$/ { exit }
            state == 2 { print }
        ' "$notices" | sed -e '1{/^$/d}' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}')
        [[ "$given" == "$expected" ]] || { echo "the notices' \"$name\" differs from $file:"; diff <(echo "$given") <(echo "$expected") | head; return 1; }
        count=$((count + 1))
    done < <(sed -n 's/^Licence "\(.*\)", as \(.*\) gives it\r\{0,1\}$/\1|\2/p' "$notices")
    ((count >= 8)) || { echo "only $count licence texts"; return 1; }
    echo "$count licence texts as Debian gives them"
}
check "the notices' licence texts are those of Debian's copyright files for mingw-w64 and GCC" notices_texts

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
# uninstall KEY FOLDER: the installation that KEY names, uninstalled by its entry's silent
# uninstaller (Uninstall.exe /SCOPE /S) as a script runs it; once that returns, with 0, its
# folder and its entry are gone.
uninstall() {
    local key=$1 folder=$2 command status=0
    command=$("$wine" reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p')
    [[ -n "$command" ]] || { echo "no QuietUninstallString in $key"; return 1; }
    eval "set -- $command"
    "$wine" "$@" </dev/null >/dev/null 2>&1 || status=$?
    ((status == 0)) || { echo "the uninstaller exited with $status"; return 1; }
    [[ ! -e "$folder" ]] || { echo "the uninstaller had not removed $folder when it returned: $(ls "$folder")"; return 1; }
    ! "$wine" reg query "$key" >/dev/null 2>&1 || { echo "the uninstaller had not removed $key when it returned"; return 1; }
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
check "the installed folder carries LICENSE.txt and THIRD-PARTY-NOTICES.txt with Windows line ends" \
    licences "$user_folder"
check "... the same notices as the zip" cmp "$user_folder/THIRD-PARTY-NOTICES.txt" "$programs/THIRD-PARTY-NOTICES.txt"
check "the uninstaller NSIS made carries the version record" described "$user_folder/Uninstall.dat"
check "the uninstaller NSIS made has DEP/NX" has_flags "$user_folder/Uninstall.dat" NX_COMPAT
check "Uninstall.exe, which waits for it, carries the version record" described "$user_folder/Uninstall.exe"
check "Uninstall.exe has ASLR with high entropy and DEP/NX" has_flags "$user_folder/Uninstall.exe" HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT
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
"$wine" "$scratch/hold-file.exe" "$(winpath "$user_folder/LICENSE.txt")" <"$scratch/release" >"$scratch/hold.log" 2>&1 &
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
# shown_window PATTERN: waits for a shown window whose caption matches, and prints it (Wine's
# 1x1 windows left out); nothing after 20 s.
shown_window() {
    local window
    for _ in $(seq 100); do
        for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            (($(xwininfo -id "$window" | awk '/Width:/ { print $2 }') > 1)) && { echo "$window"; return 0; }
        done
        sleep 0.2
    done
}
# asks: the installer with pages, from Welcome through the licence, the scope (as installed), the
# components (the PATH ticked) and the folder to Install; it asks, in a box with its own caption,
# and has written nothing.
asks() {
    local before window
    question=
    mark_installation "$user_folder"
    before=$(state "$user_folder" "$user_key")
    touch "$scratch/started"
    "$wine" "$installer" </dev/null >/dev/null 2>&1 &
    pages=$!
    held+=($pages)
    pages_window=$(shown_window '^Brimsel')
    [[ -n "$pages_window" ]] || { echo "no installer window"; return 1; }
    caption=$(xdotool getwindowname "$pages_window" | sed 's/ *$//')
    keys "$pages_window" Return Return Return Return Return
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
# The pictures it shows, as NSIS unpacks them into its temporary folder (modern-NAME.bmp): those
# that packaging/windows/installer-pictures.txt makes of the program icon, drawn again here.
draw_pictures() {
    local name width height top bottom size left upper
    mkdir -p "$scratch/pictures"
    while read -r name width height top bottom size left upper; do
        rsvg-convert --width="$size" --height="$size" --output="$scratch/pictures/icon-$size.png" app/icons/brimsel.svg
        python3 packaging/windows/installer-picture.py "$scratch/pictures/$name.bmp" "$width" "$height" "$top" "$bottom" \
            "$scratch/pictures/icon-$size.png" "$left" "$upper"
    done < <(grep '^[a-z]' packaging/windows/installer-pictures.txt)
}
draw_pictures
# shows_pictures NAME...: the program started last (after $scratch/started) has unpacked each
# picture, Brimsel's own.
shows_pictures() {
    local name shown
    for name in "$@"; do
        shown=$(find "$WINEPREFIX/drive_c/users" -path '*/Temp/ns*.tmp/modern-'"$name"'.bmp' -newer "$scratch/started" | head -1)
        [[ -n "$shown" ]] || { echo "no modern-$name.bmp unpacked"; return 1; }
        cmp "$shown" "$scratch/pictures/$name.bmp" || return 1
    done
}
check "with pages, over a held file, the installer asks to retry or cancel" asks
check "... its welcome page and header show Brimsel's own pictures, drawn from its icon" shows_pictures wizard header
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

# --- Explorer's verbs and the PATH -----------------------------------------------------------------
user_environment='HKCU\Environment'
machine_environment='HKLM\System\CurrentControlSet\Control\Session Manager\Environment'
# exported KEY: the key as "reg export" writes it (every value's type and bytes), or nothing.
exported() {
    rm -f "$scratch/export.reg"
    "$wine" reg export "$1" "$(winpath "$scratch/export.reg")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$scratch/export.reg" | tr -d '\r'
}
# path_value KEY: the type and text of its Path value, "TYPE TEXT".
path_value() {
    "$wine" reg query "$1" /v Path 2>/dev/null | tr -d '\r' | sed -n 's/^ *Path *\(REG_[A-Z_]*\)    /\1 /Ip'
}
# long_path TYPE KEY PREFIX: a PATH of over 2,000 characters in KEY, of TYPE, starting with PREFIX.
long_path() {
    local text=$3 i
    for i in $(seq -w 1 80); do text+=";C:\Strumenti\Programma di prova $i\bin"; done
    "$wine" reg add "$2" /v Path /t "$1" /d "$text" /f >/dev/null 2>&1
    echo "$text"
}
# verbs_point_to KEY FOLDER: the verb on folders (%1) and on a folder's background (%V) under
# KEY's classes, named as Explorer shows it, start FOLDER's brimsel.exe on the folder.
verbs_point_to() {
    local classes=$1 folder=$2 kind argument values
    for kind in 'Directory\shell' 'Directory\Background\shell'; do
        if [[ $kind == 'Directory\shell' ]]; then argument='%1'; else argument='%V'; fi
        values=$("$wine" reg query "$classes\\$kind\\Brimsel" /s 2>/dev/null | tr -d '\r')
        grep -qxF "    (Default)    REG_SZ    Crea l'indice degli album (Brimsel)" <<<"$values" &&
            grep -qxF "    (Default)    REG_SZ    \"$folder\\brimsel.exe\" \"$argument\"" <<<"$values" ||
            { printf 'no verb for %s under %s\\%s:\n%s\n' "$argument" "$classes" "$kind" "$values"; return 1; }
    done
}
# same_text NAME BEFORE AFTER
same_text() {
    [[ "$2" == "$3" ]] || { echo "$1 changed:"; diff <(echo "$2") <(echo "$3") | head -20; return 1; }
}
# verbs_and_path SCOPE KEY FOLDER ENVIRONMENT TYPE PREFIX CLASSES: with a PATH of over 2,000
# characters, the installer for SCOPE puts the verbs under CLASSES and FOLDER at the PATH's end,
# and the uninstaller gives the PATH and the classes back byte for byte. Then, with the PATH
# as Wine made it, a new command prompt runs brimsel-index by name: Wine itself cuts the PATH it
# gives a program from the registry at 1,024 characters, so a longer one cannot show it here.
verbs_and_path() {
    local scope=$1 key=$2 folder=$3 environment=$4 type=$5 prefix=$6 classes=$7
    local original environment_before classes_before location
    "$wine" reg export "$environment" "$(winpath "$scratch/environment.reg")" /y >/dev/null 2>&1
    original=$(long_path "$type" "$environment" "$prefix")
    environment_before=$(exported "$environment")
    classes_before=$(exported "$classes\\Directory")
    check "/$scope over a PATH of ${#original} characters ($type): the installer installs" exits_with 0 "/$scope"
    location=$("$wine" reg query "$key" /v InstallLocation 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p')
    check "/$scope: Explorer's verbs on folders and their background start brimsel.exe on the folder" \
        verbs_point_to "$classes" "$location"
    check "/$scope: the PATH holds its ${#original} characters as they were, then the folder" \
        same_text PATH "$type $original;$location" "$(path_value "$environment")"
    check "/$scope: uninstalled" uninstall "$key" "$folder"
    check "/$scope: the PATH is byte for byte as it was" same_text "$environment" "$environment_before" "$(exported "$environment")"
    check "/$scope: the classes hold no verb, as before" same_text "$classes\\Directory" "$classes_before" "$(exported "$classes\\Directory")"

    "$wine" reg delete "$environment" /v Path /f >/dev/null 2>&1
    "$wine" reg import "$(winpath "$scratch/environment.reg")" >/dev/null 2>&1
    check "/$scope over Wine's own PATH: the installer installs" exits_with 0 "/$scope"
    check "/$scope: a new command prompt runs brimsel-index by name" \
        bash -c "[[ \"\$('$wine' cmd /c 'brimsel-index --version' </dev/null | tr -d '\r')\" == 'brimsel-index $version' ]]"
    check "/$scope: uninstalled" uninstall "$key" "$folder"
}
verbs_and_path CurrentUser "$user_key" "$user_folder" "$user_environment" REG_EXPAND_SZ '%USERPROFILE%\bin' 'HKCU\Software\Classes'
verbs_and_path AllUsers "$machine_key" "$machine_folder" "$machine_environment" REG_SZ 'C:\windows\system32;C:\windows' \
    'HKLM\Software\Classes'

user_location="C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Brimsel"
# unchanged_path TITLE OPTION...: the installer, for this user, leaves the PATH as it is, and so
# does the uninstaller after it.
unchanged_path() {
    local title=$1 before
    shift
    before=$(exported "$user_environment")
    check "$title: the installer installs" exits_with 0 /CurrentUser "$@"
    check "$title: the PATH is as it was" same_text PATH "$before" "$(exported "$user_environment")"
    check "$title: the verbs are there all the same" verbs_point_to 'HKCU\Software\Classes' "$user_location"
    check "$title: uninstalled" uninstall "$user_key" "$user_folder"
    check "$title: the PATH is still as it was" same_text PATH "$before" "$(exported "$user_environment")"
}
# Named already, in other letters and with a closing backslash, as Windows would still find it.
"$wine" reg add "$user_environment" /v Path /t REG_EXPAND_SZ /d "C:\\Strumenti;${user_location,,}\\;D:\\Altro" /f >/dev/null 2>&1
unchanged_path "over a PATH that names the folder already"
long_path REG_EXPAND_SZ "$user_environment" '%USERPROFILE%\bin' >/dev/null
unchanged_path "with /NoPath" /NoPath

# A PATH that is no text (here a list of strings) is not the installer's to rewrite: it says
# so with exit code 6 and installs all the same; an uninstaller that meets one says so too.
"$wine" reg add "$user_environment" /v Path /t REG_MULTI_SZ /d 'C:\Strumenti\0D:\Altro' /f >/dev/null 2>&1
multi_before=$(exported "$user_environment")
check "over a PATH it may not rewrite, the installer ends with exit code 6" exits_with 6 /CurrentUser
check "... and installs all the same" bash -c "[[ -f '$user_folder/brimsel-index.exe' ]] && '$wine' reg query '$user_key' >/dev/null 2>&1"
check "... leaving that PATH as it was" same_text PATH "$multi_before" "$(exported "$user_environment")"
check "... and is uninstalled" uninstall "$user_key" "$user_folder"
long_path REG_EXPAND_SZ "$user_environment" '%USERPROFILE%\bin' >/dev/null
check "the installer installs for this user" exits_with 0 /CurrentUser
"$wine" reg add "$user_environment" /v Path /t REG_MULTI_SZ /d 'C:\Strumenti\0D:\Altro' /f >/dev/null 2>&1
multi_before=$(exported "$user_environment")
uninstall_status() {
    local status=0
    "$wine" "$user_folder/Uninstall.exe" /CurrentUser /S </dev/null >/dev/null 2>&1 || status=$?
    [[ $status == 6 ]] || { echo "the uninstaller exited with $status"; return 1; }
    [[ ! -e "$user_folder" ]] && ! "$wine" reg query "$user_key" >/dev/null 2>&1 || { echo "not uninstalled"; return 1; }
}
check "a PATH the uninstaller may not rewrite: it uninstalls and ends with exit code 6" uninstall_status
check "... leaving that PATH as it was" same_text PATH "$multi_before" "$(exported "$user_environment")"
"$wine" reg delete "$user_environment" /v Path /f >/dev/null 2>&1

# --- An uninstaller scripts can trust -----------------------------------------------------------------
# With pages, Cancel on the uninstaller's first page leaves everything installed, Uninstall.exe
# (which had moved itself away while it waited) back in its place.
cancels_uninstall() {
    local before window=
    before=$(state "$user_folder" "$user_key")
    touch "$scratch/started"
    "$wine" "$user_folder/Uninstall.exe" /CurrentUser </dev/null >/dev/null 2>&1 &
    local running=$!
    held+=($running)
    window=$(shown_window 'Brimsel')
    [[ -n "$window" ]] || { echo "no uninstaller window"; return 1; }
    [[ ! -e "$user_folder/Uninstall.exe" ]] || { echo "Uninstall.exe stayed in the folder while it waited"; return 1; }
    shows_pictures header || { echo "the uninstaller's header is not Brimsel's"; return 1; }
    keys "$window" Escape
    local status=0
    wait "$running" || status=$?
    [[ $status == 1 ]] || { echo "the uninstaller exited with $status, not 1 (cancelled)"; return 1; }
    same_text "the installation" "$before" "$(state "$user_folder" "$user_key")"
}
check "the installer installs for this user" exits_with 0 /CurrentUser
check "with pages, Cancel leaves the installation as it was, Uninstall.exe in its place" cancels_uninstall

# Uninstalled by "Uninstall.exe /S", then at once installed for the other scope, ten times: each
# time the installer finds the old installation gone (not exit 5).
rounds_started=$(date +%s)
scopes=(CurrentUser AllUsers)
folders=("$user_folder" "$machine_folder")
keys_of=("$user_key" "$machine_key")
for round in $(seq 1 10); do
    was=$(((round + 1) % 2))
    now=$((round % 2))
    check "round $round: uninstalled for /${scopes[$was]}" uninstall "${keys_of[$was]}" "${folders[$was]}"
    check "round $round: at once installed for /${scopes[$now]}" exits_with 0 "/${scopes[$now]}"
done
check "the last installation is uninstalled" uninstall "${keys_of[0]}" "${folders[0]}"
echo "Ten rounds of uninstalling and installing: $(($(date +%s) - rounds_started)) s"

echo "Installer: $passed passed, $failures failed"
((failures == 0))
