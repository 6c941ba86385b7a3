#!/usr/bin/env bash
# Makes every package (tools/package.sh) and uses each as a user would:
#   - the checksums in SHA256SUMS;
#   - the .deb: lintian --pedantic on the source and binary packages, the licence, the desktop
#     entry and the metadata (its release from debian/changelog), Debian's compiler flags and
#     the core's tests run by the package build; the desktop's default for folders (xdg-mime)
#     kept while "Open With" offers Brimsel; then "apt-get install ./….deb" on this machine,
#     the installed brimsel-index and brimsel at work and hardened, the window matched to its
#     desktop entry, the manual pages rendered, and "apt-get purge" leaving none of the
#     package's files behind; then the package's own test (debian/tests) run by autopkgtest;
#   - the installer: run silently under Wine, per machine and then per user, in a Wine prefix
#     of its own; the installed brimsel-index.exe builds an index, the Start-menu shortcut and
#     the installed-programs entry are there, and the uninstaller leaves nothing behind;
#   - the zip: unpacked, its programs run from where they are;
#   - the Windows files' hardening, version records and manifests, and the installer's
#     refusals (tools/installer-test.sh).
#   bash tools/package-test.sh [OUTPUT_DIR]
# The packages are kept in OUTPUT_DIR when one is named (tools/reproducible-check.sh compares
# them with a second build). BRIMSEL_PACKAGE_BUILD and BRIMSEL_WINDOWS_BUILD are passed on to
# tools/package.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

scratch="$(mktemp -d)"
source tools/wine-env.sh "$scratch"
# No desktop menu entries written into this machine's home for the shortcuts the installer
# makes.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES,winemenubuilder.exe=d"
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

out="$(realpath -m "${1:-$scratch/packages}")"
bash tools/package.sh "$out"
# The source package and the build's record stay in the build folder.
debian_build="$(realpath -m "${BRIMSEL_PACKAGE_BUILD:-build/package}")/deb"

# The version every package is named and marked with, as the Debian changelog gives it (the
# configure step keeps CMake's project version the same); exported for the checks that run in a
# shell of their own.
BRIMSEL_VERSION=$(dpkg-parsechangelog -S Version)
export BRIMSEL_VERSION

source tools/checks.sh "$scratch"
# One file matching the pattern in the output folder.
package() {
    local found=("$out"/$1)
    [[ ${#found[@]} -eq 1 && -f "${found[0]}" ]] || { echo "no single package $1 in $out" >&2; exit 1; }
    echo "${found[0]}"
}
deb=$(package "brimsel_${BRIMSEL_VERSION}_amd64.deb")
dbgsym=$(package "brimsel-dbgsym_${BRIMSEL_VERSION}_amd64.deb")
installer=$(package "brimsel-${BRIMSEL_VERSION}-win64.exe")
zip=$(package "brimsel-${BRIMSEL_VERSION}-win64.zip")

# A small collection, made again for each program that builds its index.
collection() {
    rm -rf "$1"
    mkdir -p "$1/Verdi - Aida"/{CD1,CD2,CD3} "$1/Mina - Studio Uno"/{cd1,Cd2} "$1/Paolo Conte" "$1/.cache/CD1"
}
# The listing brimsel-index --list prints of that collection with the title "Prova".
expected_listing="Titolo: Prova
 2  Mina - Studio Uno
 0  Paolo Conte
 3  Verdi - Aida"

# --- The release folder -------------------------------------------------------------------------
# sha256sum's own format, with file names alone, so that "sha256sum -c SHA256SUMS" works in the
# folder the files were downloaded into.
checksums() {
    (cd "$out" && sha256sum --strict -c SHA256SUMS) || return 1
    local listed present
    listed=$(awk '{ print $2 }' "$out/SHA256SUMS" | sort)
    present=$(cd "$out" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | sort)
    [[ "$listed" == "$present" ]] || { printf 'SHA256SUMS lists:\n%s\nthe folder holds:\n%s\n' "$listed" "$present"; return 1; }
}
check "SHA256SUMS holds the checksum of every package in the folder, by name alone" checksums

# --- The Debian package, as a file --------------------------------------------------------------
contents() { dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|'; }
has_paths() {
    local listing
    listing=$(contents)
    for path in "$@"; do grep -qxF "$path" <<<"$listing" || { echo "missing: $path"; return 1; }; done
}
check "the .deb holds the programs, desktop entry, icons, metadata, manual pages, completion and read-me" has_paths \
    /usr/bin/brimsel /usr/bin/brimsel-index /usr/share/applications/brimsel.desktop \
    /usr/share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/brimsel.png /usr/share/icons/hicolor/scalable/apps/brimsel.svg \
    /usr/share/metainfo/org.brimsel.Brimsel.metainfo.xml /usr/share/man/man1/brimsel-index.1.gz \
    /usr/share/man/man1/brimsel.1.gz /usr/share/bash-completion/completions/brimsel-index \
    /usr/share/doc/brimsel/copyright /usr/share/doc/brimsel/changelog.gz /usr/share/doc/brimsel/README.md.gz
depends_from_binaries() {
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    grep -q 'libc6 (>= ' <<<"$depends" && grep -q 'libqt6widgets6 (>= ' <<<"$depends"
}
check "its dependencies are read from the binaries (libc6, libqt6widgets6 with versions)" depends_from_binaries
debian_fields() {
    dpkg-deb -f "$deb" Maintainer Section Recommends Description
    [[ "$(dpkg-deb -f "$deb" Maintainer)" == "Brimsel developers <info@brimsel.org>" ]] &&
        [[ "$(dpkg-deb -f "$deb" Section)" == sound ]] &&
        [[ "$(dpkg-deb -f "$deb" Recommends)" == fonts-liberation ]] &&
        [[ "$(dpkg-deb -f "$deb" Description | sed -n 2p)" == " "* ]]
}
check "it names a maintainer, its section and the fonts, and has a summary with a long description" debian_fields
check "lintian --pedantic finds no error or warning in the source and binary packages" \
    lintian --pedantic --fail-on error,warning --tag-display-limit 0 "$debian_build/brimsel_${BRIMSEL_VERSION}_amd64.changes"

unpacked="$scratch/deb"
dpkg-deb -x "$deb" "$unpacked"
# The -dbgsym package holds each program's symbols under its build id, where gdb looks.
debug_symbols() {
    local listing id
    listing=$(dpkg-deb -c "$dbgsym")
    for program in brimsel brimsel-index; do
        id=$(readelf -n "$unpacked/usr/bin/$program" | sed -n 's/.*Build ID: //p')
        grep -q "/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug\$" <<<"$listing" || { echo "no symbols for $program ($id)"; return 1; }
    done
}
check "the -dbgsym package holds the symbols of both programs, by build id" debug_symbols
metainfo="$unpacked/usr/share/metainfo/org.brimsel.Brimsel.metainfo.xml"
entry="$unpacked/usr/share/applications/brimsel.desktop"
check "appstreamcli validates the metadata" appstreamcli validate --no-net "$metainfo"
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$entry"
# has_lines FILE LINE...: every line is in the file, whole.
has_lines() {
    local file=$1
    shift
    for line in "$@"; do grep -qxF -- "$line" "$file" || { echo "no line \"$line\" in $file"; return 1; }; done
}
check "the desktop entry names Brimsel, and says what it is in English and Italian" has_lines "$entry" \
    "Name=Brimsel" "GenericName=Album index for MP3 CDs" "GenericName[it]=Indice degli album per CD MP3" \
    "Comment=Write the album index of an MP3 CD for the player Orvatune" \
    "Comment[it]=Scrive l'indice degli album di un CD MP3 per il lettore Orvatune" \
    "Keywords=ALBUMS.INF;MP3;CD;album;index;compilation;Orvatune;" \
    "Keywords[it]=ALBUMS.INF;MP3;CD;album;indice;raccolta;compilation;Orvatune;"
check "the metadata gives the licence MIT, and its summary in English and Italian" has_lines "$metainfo" \
    "  <project_license>MIT</project_license>" \
    "  <summary>Write the album index of an MP3 CD for the player Orvatune</summary>" \
    "  <summary xml:lang=\"it\">Scrive l'indice degli album di un CD MP3 per il lettore Orvatune</summary>"
# The copyright file in Debian's machine-readable form, with the text of LICENSE in full.
copyright_expat() {
    local copyright="$unpacked/usr/share/doc/brimsel/copyright"
    has_lines "$copyright" "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
        "Files: *" "Copyright: 2025-2026 Brimsel developers" "License: Expat" || return 1
    grep -qxF "Copyright (c) 2025-2026 Brimsel developers" "$root/LICENSE" || { echo "LICENSE names other holders"; return 1; }
    # The text after the stand-alone "License: Expat", out of its indentation, against LICENSE's
    # text after the copyright line.
    diff <(awk '/^License: Expat$/ { start = NR } { line[NR] = $0 } END { for (i = start + 1; i <= NR; i++) print line[i] }' "$copyright" |
        sed 's/^ //; s/^\.$//') <(sed '1,/^Copyright (c)/d' "$root/LICENSE" | sed 1d)
}
check "the copyright file is machine-readable and gives the MIT (Expat) licence in full" copyright_expat
screenshots_from_docs() {
    local shown
    shown=$(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$unpacked/usr/share/metainfo/org.brimsel.Brimsel.metainfo.xml")
    [[ -n "$shown" ]] || return 1
    for name in $shown; do [[ -f "$root/docs/$name" ]] || { echo "not in docs/: $name"; return 1; }; done
}
check "the metadata's screenshots are those of docs/" screenshots_from_docs
# The release it names is the changelog's top entry: its version, and its date as written there.
release_from_changelog() {
    local date
    date=$(date -u -d "$(dpkg-parsechangelog -S Date | sed 's/ [-+][0-9]*$//')" +%Y-%m-%d)
    grep -qF "<release version=\"$BRIMSEL_VERSION\" date=\"$date\">" "$metainfo" ||
        { echo "no release $BRIMSEL_VERSION of $date:"; grep -A3 '<release ' "$metainfo"; return 1; }
}
check "the metadata's release is the changelog's version and date" release_from_changelog
# Debian's flags alone: the compiler's record in the debug symbols (DW_AT_producer) names -O2 and
# no later -O3 of CMake's own.
debian_flags() {
    local producers
    local symbols="$scratch/dbgsym" file
    dpkg-deb -x "$dbgsym" "$symbols"
    producers=$(find "$symbols" -name '*.debug' -type f | while read -r file; do
        readelf -z -p .debug_str "$file" 2>/dev/null | grep -o 'GNU C++.*'
    done | sort -u)
    [[ -n "$producers" ]] || { echo "no compiler record"; return 1; }
    echo "$producers" | head -3
    ! grep -q -- ' -O3' <<<"$producers" && grep -q -- ' -O2' <<<"$producers"
}
check "the programs are built with Debian's flags (-O2), without CMake's -O3" debian_flags
check "the package build ran the core's tests (file layer, index, command line)" \
    bash -c "[[ \$(grep -c '^100% tests passed, 0 tests failed out of' '$debian_build/build.log') == 3 ]]"
# The theme's pictures are PNG files of their folder's size.
icon_sizes() {
    for size in 16 32 48 256; do
        local icon="$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/brimsel.png"
        [[ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')" == "${size}x${size}" ]] ||
            { echo "$icon is not $size x $size"; return 1; }
    done
}
check "the icon theme holds the icon at 16, 32, 48 and 256 pixels" icon_sizes

# --- The Debian package, installed on this machine and removed -----------------------------------
if dpkg-query -W -f='${Status}' brimsel 2>/dev/null | grep -q "installed"; then
    echo "brimsel is installed on this machine already; remove it first (apt-get purge brimsel)" >&2
    exit 1
fi
# --- Folders: "Open With" offers Brimsel, and the file manager stays their default -----------------
# The entry takes a folder (MimeType=inode/directory), so it joins the system's mimeinfo.cache,
# which lists each type's programs sorted by name: where nothing names a default, xdg-mime and
# GIO take the first there, and brimsel.desktop comes before most file managers. What keeps the
# file manager the default is a [Default Applications] line in a mimeapps.list: the desktop's
# (Debian's GNOME: gnome-mimeapps.list of gnome-session-common, "inode/directory=
# org.gnome.Nautilus.desktop", read in a session whose XDG_CURRENT_DESKTOP is GNOME) or the
# user's own. The package writes none. A stand-in file manager of that name lies in a data
# folder searched after /usr/share, so that only such a line can keep it ahead of the package.
file_manager="$scratch/file-manager"
mkdir -p "$file_manager/share/applications" "$file_manager/home" "$file_manager/chosen"
printf '[Desktop Entry]\nType=Application\nName=Files\nExec=true %%U\nMimeType=inode/directory;\n' \
    >"$file_manager/share/applications/org.gnome.Nautilus.desktop"
update-desktop-database "$file_manager/share/applications"
printf '[Default Applications]\ninode/directory=org.gnome.Nautilus.desktop\n' >"$file_manager/chosen/mimeapps.list"
# in_session DESKTOP CONFIG COMMAND...: COMMAND as a session of DESKTOP ("" for none) runs it, with
# CONFIG as the user's configuration folder.
in_session() {
    local desktop=$1 config=$2
    shift 2
    env -i PATH="$PATH" HOME="$file_manager/home" XDG_CONFIG_HOME="$config" XDG_CURRENT_DESKTOP="$desktop" \
        XDG_DATA_DIRS="/usr/local/share:/usr/share:$file_manager/share" "$@"
}
folders_default() { in_session "$1" "$2" xdg-mime query default inode/directory; }
# offers_brimsel: "Open With" for a folder (GIO's programs for the type) lists Brimsel.
offers_brimsel() { in_session "" "$file_manager/home/.config" gio mime inode/directory | grep -F brimsel.desktop; }
gnome_defaults=/usr/share/applications/gnome-mimeapps.list
check "GNOME's defaults name its file manager for folders ($gnome_defaults)" \
    grep -qxF inode/directory=org.gnome.Nautilus.desktop "$gnome_defaults"
gnome_before=$(folders_default GNOME "$file_manager/home/.config")
chosen_before=$(folders_default "" "$file_manager/chosen")
check "before the package: a GNOME session opens folders with its file manager" test "$gnome_before" == org.gnome.Nautilus.desktop
check "before the package: so does a session where the user chose it" test "$chosen_before" == org.gnome.Nautilus.desktop
check "before the package: \"Open With\" offers no Brimsel for folders" eval '! offers_brimsel'

export DEBIAN_FRONTEND=noninteractive
# Its dependencies are on this machine already (the build needed them); apt waits for dpkg's
# lock where another install holds it.
apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; exit 1; }
dpkg-query -L brimsel >"$scratch/installed-files"

check "installed: \"Open With\" offers Brimsel for folders" offers_brimsel
check "installed: a GNOME session still opens folders with its file manager" \
    test "$(folders_default GNOME "$file_manager/home/.config")" == "$gnome_before"
check "installed: so does a session where the user chose it" test "$(folders_default "" "$file_manager/chosen")" == "$chosen_before"
check "the entry starts brimsel on the folder it is given" has_lines /usr/share/applications/brimsel.desktop \
    "Exec=brimsel %f" "MimeType=inode/directory;"
check "the installed brimsel-index tells its version" bash -c '[[ "$(/usr/bin/brimsel-index --version)" == "brimsel-index ${BRIMSEL_VERSION}" ]]'
installed_index_build() {
    collection "$scratch/Musica"
    /usr/bin/brimsel-index --title Prova "$scratch/Musica" </dev/null &&
        [[ "$(/usr/bin/brimsel-index --list "$scratch/Musica/ALBUMS.INF")" == "$expected_listing" ]]
}
check "the installed brimsel-index builds an index" installed_index_build
renders() {
    local page
    page=$(MANWIDTH=80 man -P cat "$1" 2>&1) || { echo "$page"; return 1; }
    shift
    for heading in "$@"; do grep -q "^$heading" <<<"$page" || { echo "no \"$heading\" in $page"; return 1; }; done
}
check "man brimsel-index renders, with its options, exit status, albums and examples" \
    renders brimsel-index NAME OPTIONS "EXIT STATUS" "WHAT COUNTS AS AN ALBUM" EXAMPLES
check "man brimsel renders" renders brimsel NAME DESCRIPTION
check "the completion file registers brimsel-index" \
    bash -c 'source /usr/share/bash-completion/completions/brimsel-index && complete -p brimsel-index'
check "the installed window builds an index, driven on a virtual X server" \
    bash "$root/tests/app/real_window_check.sh" /usr/bin/brimsel
# Not control flow integrity (CET): bookworm's C start files lack its marks, so no program
# linked here can carry them.
check "hardening-check: both programs are PIE, stack-protected, fortified, with RELRO and immediate binding" \
    hardening-check --nocfprotection /usr/bin/brimsel /usr/bin/brimsel-index
check "the installed window's WM_CLASS is its desktop entry's StartupWMClass" \
    bash "$root/tools/window-class-check.sh" /usr/bin/brimsel /usr/share/applications/brimsel.desktop

apt-get purge -y -qq -o DPkg::Lock::Timeout=600 brimsel >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; exit 1; }
# Every file the package listed is gone, and so is every folder it listed that is now empty
# (the folders it shares with others, such as /usr/bin, stay).
nothing_left() {
    local left=0
    while read -r path; do
        if [[ -L "$path" || (-e "$path" && ! -d "$path") ]]; then
            echo "left: $path"
            left=1
        elif [[ -d "$path" && -z "$(ls -A "$path")" ]]; then
            echo "left empty: $path"
            left=1
        fi
    done <"$scratch/installed-files"
    ! dpkg-query -W -f='${Status}' brimsel 2>/dev/null | grep -q "installed" && ((left == 0))
}
check "apt-get purge leaves none of the package's files behind" nothing_left

# The package's own test (debian/tests), as Debian's CI runs it, here on this machine itself;
# it installs the package again, and it is purged again after.
check "autopkgtest: the installed brimsel-index builds and lists an index" \
    autopkgtest "$deb" "$debian_build/brimsel_${BRIMSEL_VERSION}.dsc" -- null
apt-get purge -y -qq -o DPkg::Lock::Timeout=600 brimsel >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log" >&2; exit 1; }

# --- Windows: a Wine of our own, with no display at all --------------------------------------------
unset DISPLAY WAYLAND_DISPLAY
boot_wine
# Wine's Windows paths as this machine's.
unixpath() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }

# run_index EXE: brimsel-index.exe tells its version and builds an index of a fresh collection.
run_index() {
    local exe=$1
    [[ "$("$wine" "$exe" --version </dev/null | tr -d '\r')" == "brimsel-index ${BRIMSEL_VERSION}" ]] || { echo "no version"; return 1; }
    collection "$scratch/Raccolta"
    "$wine" "$exe" --title Prova "$(winpath "$scratch/Raccolta")" </dev/null
    [[ "$("$wine" "$exe" --list "$(winpath "$scratch/Raccolta/ALBUMS.INF")" </dev/null | tr -d '\r')" == "$expected_listing" ]]
}
# Standalone programs with their version record and the icon's four pictures (stored as PNG).
windows_program() {
    local exe=$1 dlls
    dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
    ! grep -qvE '^(kernel32|user32|gdi32|comctl32|shell32|advapi32|mpr|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\.dll$' <<<"$dlls" ||
        { echo "imports $dlls"; return 1; }
    strings -el "$exe" | grep -qx "${BRIMSEL_VERSION}.0" || { echo "no version record"; return 1; }
    (($(LC_ALL=C grep -ao $'\x89PNG' "$exe" | wc -l) >= 4)) || { echo "not the icon's four pictures"; return 1; }
}

# install_round MODE: /AllUsers or /CurrentUser, silently; checks, then uninstalls.
install_round() {
    local mode=$1 key
    if [[ "$mode" == AllUsers ]]; then key='HKLM'; else key='HKCU'; fi
    key+='\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brimsel'
    find "$WINEPREFIX/drive_c" | sort >"$scratch/before"
    check "the installer runs silently for /$mode" "$wine" "$installer" /S "/$mode"
    local location
    location=$("$wine" reg query "$key" /v InstallLocation 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p')
    check "/$mode: the installed-programs list has an entry \"Brimsel\"" \
        bash -c "'$wine' reg query '$key' /v DisplayName | grep -q 'REG_SZ[[:space:]]*Brimsel'"
    local folder
    folder=$(unixpath "$location")
    if [[ "$mode" == AllUsers ]]; then
        check "/AllUsers installs into Program Files" test "$location" == 'C:\Program Files\Brimsel'
    else
        check "/CurrentUser installs into the user's own Programs folder" \
            bash -c "[[ '$location' == 'C:\\users\\'*'\\AppData\\Local\\Programs\\Brimsel' ]]"
    fi
    check "/$mode: the installed brimsel-index.exe builds an index" run_index "$folder/brimsel-index.exe"
    check "/$mode: the installed programs stand alone, with version record and icon" \
        bash -c "$(declare -f windows_program); windows_program '$folder/brimsel.exe' && windows_program '$folder/brimsel-index.exe'"
    local shortcuts
    shortcuts=$(find "$WINEPREFIX/drive_c" -name 'Brimsel.lnk' -path '*/Start Menu/Programs/*')
    if [[ "$mode" == AllUsers ]]; then
        check "/AllUsers: the shortcut \"Brimsel\" is in everyone's Start menu" grep -q '/ProgramData/' <<<"$shortcuts"
    else
        check "/CurrentUser: the shortcut \"Brimsel\" is in the user's Start menu" grep -q '/AppData/Roaming/' <<<"$shortcuts"
    fi
    check "/$mode: the shortcut starts brimsel.exe" bash -c "strings -el '$shortcuts' | grep -qi 'brimsel.exe'"

    # The silent uninstaller, as a script runs it, returns when it is done.
    local uninstaller
    uninstaller=$("$wine" reg query "$key" /v QuietUninstallString 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p')
    check "/$mode: the entry names a silent uninstaller" test -n "$uninstaller"
    eval "set -- $uninstaller"
    check "/$mode: the silent uninstaller succeeds" "$wine" "$@"
    check "/$mode: ... and has removed the folder when it returns" test ! -e "$folder"
    check "/$mode: the uninstaller removes the entry" bash -c "! '$wine' reg query '$key'"
    # Nothing new on drive C: but what Windows keeps in its temporary folders, and the user's
    # Programs folder (the known folder UserProgramFiles), which Windows shares among all
    # per-user programs and which the installer had to make, as Windows does, for the first.
    find "$WINEPREFIX/drive_c" | sort >"$scratch/after"
    check "/$mode: the uninstaller leaves nothing of the program behind" \
        bash -c "! comm -13 '$scratch/before' '$scratch/after' | grep -viE '/(windows/)?temp(/|\$)|/AppData/Local/Programs\$'"
}
install_round AllUsers
install_round CurrentUser

# --- The portable zip ------------------------------------------------------------------------------
portable="$scratch/portable"
mkdir -p "$portable"
unzip -q "$zip" -d "$portable"
check "the zip holds the two programs, the read-me, the licence and the notices, in one folder" \
    bash -c "[[ \"\$(cd '$portable' && find . -type f | sort | tr '\n' ' ')\" == './brimsel-${BRIMSEL_VERSION}-win64/LEGGIMI.txt ./brimsel-${BRIMSEL_VERSION}-win64/LICENSE.txt ./brimsel-${BRIMSEL_VERSION}-win64/THIRD-PARTY-NOTICES.txt ./brimsel-${BRIMSEL_VERSION}-win64/brimsel-index.exe ./brimsel-${BRIMSEL_VERSION}-win64/brimsel.exe ' ]]"
check "the read-me is Italian text with Windows line ends" \
    bash -c "grep -q 'Uso senza installazione'\$'\r' '$portable/brimsel-${BRIMSEL_VERSION}-win64/LEGGIMI.txt'"
check "the zip's brimsel-index.exe builds an index where it is unpacked" run_index "$portable/brimsel-${BRIMSEL_VERSION}-win64/brimsel-index.exe"
check "the zip's programs stand alone, with version record and icon" \
    bash -c "$(declare -f windows_program); windows_program '$portable/brimsel-${BRIMSEL_VERSION}-win64/brimsel.exe' && windows_program '$portable/brimsel-${BRIMSEL_VERSION}-win64/brimsel-index.exe'"

# The Windows release as it must be: hardened and described files, and an installer that
# refuses what it cannot do instead of reporting success.
bash tools/installer-test.sh "$out" || failures=$((failures + 1))
echo "Packages: $passed passed, $failures failed"
((failures == 0))
