#!/usr/bin/env bash
# Runs the commands that README.md and docs/*.md give a user, as a user on a fresh clone would,
# so that none of them goes stale:
#   bash tools/readme-check.sh
# - Each ```sh block is run from the top of the checkout, with no display (tools/run.sh then
#   builds the sample's index with the command line instead of opening the window), HOME in a
#   scratch folder and DESTDIR set, so that "cmake --install" installs into a scratch folder
#   instead of the machine; "sudo" runs the command itself. A block that cannot run
#   here (it needs a release's files, or Windows) follows a line
#   "<!-- readme-check: not run, REASON -->"; the release files it names must still carry the
#   project's version.
# - Each ```console block is a session: every "$ " line runs in a scratch folder holding the
#   music folder that README.md draws, with the programs tools/run.sh built on the PATH, and
#   what it prints (both streams) must be the lines that follow it.
# - Then what tools/run.sh and the install left behind is held to what the pages promise: the
#   sample collection it named, with its index; every file the install rules name, the manual
#   pages among them. And every link of the pages leads to a file of the checkout.
# tools/configure-choice-check.sh checks the configure's decisions about the manual pages and the window.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source tools/checks.sh "$scratch"

pages=(README.md docs/*.md)
version=$(sed -n 's/^project(Brimsel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The blocks, one file each: scratch/blocks/NNN.sh (run), NNN.skip (not run) or NNN.console.
mkdir "$scratch/blocks"
python3 - "$scratch/blocks" "${pages[@]}" <<'PYTHON'
import re, sys
out, pages = sys.argv[1], sys.argv[2:]
seen, number = set(), 0
for page in pages:
    lines = open(page, encoding="utf-8").read().split("\n")
    skip, i = False, 0
    while i < len(lines):
        line = lines[i]
        fence = re.match(r"^```(\w*)\s*$", line)
        if not fence:
            skip = line.startswith("<!-- readme-check: not run") or (skip and not line.strip())
            i += 1
            continue
        kind, body = fence.group(1), []
        i += 1
        while not lines[i].startswith("```"):
            body.append(lines[i])
            i += 1
        i += 1
        text = "\n".join(body) + "\n"
        if kind not in ("sh", "console") or (kind, text) in seen:
            skip = False
            continue
        seen.add((kind, text))
        number += 1
        suffix = "console" if kind == "console" else ("skip" if skip else "sh")
        with open(f"{out}/{number:03}.{suffix}", "w", encoding="utf-8") as f:
            f.write(f"# {page}\n" + text)
        skip = False
PYTHON

# A user's surroundings: a home of their own, no display, nothing installed into the machine.
home="$scratch/home"
stage="$scratch/stage"
mkdir -p "$home"
# "sudo" is for writing where a user may not; DESTDIR needs no rights, and a real sudo would drop
# DESTDIR and install into the machine.
prelude=$'set -euo pipefail\nsudo() { "$@"; }'

run_block() {
    (unset DISPLAY WAYLAND_DISPLAY; export HOME="$home" DESTDIR="$stage"
     bash -c "$prelude"$'\n'"$(cat "$1")") >"$1.log" 2>&1 || { tail -n 30 "$1.log"; return 1; }
}
for block in "$scratch"/blocks/*.sh; do
    [[ -e $block ]] || continue
    check "the commands of $(head -1 "$block" | cut -c3-) run: $(sed -n 2p "$block")" run_block "$block"
done
cat "$scratch"/blocks/*.sh.log >"$scratch/sh.log" 2>/dev/null || true

# The release files that a block not run names are this version's.
release_names_current() {
    local stale
    stale=$(grep -ohE 'brimsel(-dbgsym)?[-_][0-9]+\.[0-9]+\.[0-9]+' "${pages[@]}" | sort -u |
        grep -vE "[-_]$version\$" || true)
    [[ -z $stale ]] || { echo "not version $version: $stale"; return 1; }
}
check "the release files the pages name are version $version's" release_names_current

# tools/run.sh names the sample collection it made; without a display it builds its index, and
# the folder stays for the user to look at.
sample_kept() {
    local folder
    folder=$(sed -n 's/^Raccolta di esempio in \(.*\) (.*$/\1/p' "$scratch/sh.log" | tail -1)
    [[ -n $folder ]] || { echo "tools/run.sh named no sample collection"; return 1; }
    [[ -s $folder/ALBUMS.INF ]] || { echo "$folder/ALBUMS.INF is not there"; return 1; }
}
check "tools/run.sh's sample collection is where it said, with its index" sample_kept

# What "cmake --install build/release" put into DESTDIR: the programs, the manual pages, the
# desktop's files and the completion.
installed() {
    local prefix="$stage/usr/local" missing=()
    local file
    for file in bin/brimsel bin/brimsel-index share/man/man1/brimsel.1.gz share/man/man1/brimsel-index.1.gz \
        share/applications/brimsel.desktop share/metainfo/org.brimsel.Brimsel.metainfo.xml \
        share/icons/hicolor/48x48/apps/brimsel.png share/icons/hicolor/scalable/apps/brimsel.svg \
        share/bash-completion/completions/brimsel-index; do
        [[ -s $prefix/$file ]] || missing+=("$file")
    done
    ((${#missing[@]} == 0)) || { echo "missing: ${missing[*]}"; (cd "$stage" && find . -type f | sort); return 1; }
    zcat "$prefix/share/man/man1/brimsel-index.1.gz" | grep -q '^\.SH "*MESSAGES'
}
check "cmake --install build/release installs the programs, the manual pages and the desktop's files" installed

# The sessions, in the music folder README.md draws.
work="$scratch/work"
mkdir -p "$work/Musica/Paolo Conte - Azzurro" "$work/Musica/Verdi - Aida"/{CD1,CD2,CD3}
session() {
    local block=$1 command expected actual status=0
    while IFS= read -r line; do
        if [[ $line == '$ '* ]]; then
            [[ -z ${command:-} ]] || compare || status=1
            command=${line#'$ '}
            expected=''
        elif [[ -n ${command:-} ]]; then
            expected+="$line"$'\n'
        fi
    done < <(tail -n +2 "$block")
    [[ -z ${command:-} ]] || compare || status=1
    return $status
}
compare() {
    actual=$(cd "$work" && PATH="$root/build/release/cli:$root/build/release/app:$PATH" bash -c "$command" 2>&1)$'\n' || true
    [[ $actual == "${expected%$'\n'}"$'\n' ]] && return 0
    echo "\$ $command"
    diff <(printf '%s' "${expected%$'\n'}"$'\n') <(printf '%s' "$actual") || true
    return 1
}
for block in "$scratch"/blocks/*.console; do
    [[ -e $block ]] || continue
    check "the session in $(head -1 "$block" | cut -c3-) prints what it shows: $(sed -n 2p "$block")" session "$block"
done

# Every link of the pages to a file leads to one.
links_lead_somewhere() {
    local page target broken=()
    for page in "${pages[@]}"; do
        while IFS= read -r target; do
            target=${target%%#*}
            [[ -z $target || $target == *://* || $target == mailto:* ]] && continue
            [[ -e $(dirname "$page")/$target ]] || broken+=("$page: $target")
        done < <(grep -oE '\]\([^)]+\)' "$page" | sed 's/^](\(.*\))$/\1/')
    done
    ((${#broken[@]} == 0)) || { printf '%s\n' "${broken[@]}"; return 1; }
}
check "every link of the pages leads to a file of the checkout" links_lead_somewhere

check "the configure builds the manual pages and the window once their tools are there, and keeps a choice" bash tools/configure-choice-check.sh

echo "readme-check: $passed passed, $failures failed"
((failures == 0))
