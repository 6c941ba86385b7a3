#!/usr/bin/env bash
# Fails, naming each file, line and include, when a C or C++ source includes a file of a folder
# that its own folder may not include: the layering of CONTRIBUTING.md's "Layout" table, written
# out below, for the whole tree. A folder may always include its own files and those of its
# subfolders that have no line of their own; every other folder it may include is named on its
# line. Every source must lie in a folder that has a line, so that a new folder is placed in the
# layering before it is built on.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder (or single file): the folders (or single files) it may include, besides its own.
# "generated" is a header the build writes (the version header, Qt's moc output), which lies in
# no folder of the tree. A test may include what it tests and what that may include; the one
# file with a line of its own runs the index command over the Windows file layer.
layering='
platform:
index: platform
cli: index platform generated
forms: platform index/Title.h index/BuildReport.h index/ChangeSummary.h index/CommandFrontEnd.h generated
controls: forms index platform generated
ui: controls forms index platform generated
app: ui controls forms index platform generated
win:
win/drawing: forms index platform
win/core: win/drawing forms index platform
win/accessibility: win/core win/drawing forms index platform
win/controls: win/accessibility win/core win/drawing forms index platform
win/forms: win/controls win/accessibility win/core win/drawing forms index platform
win/window: win/forms win/controls win/accessibility win/core win/drawing forms index platform generated
win/pathentry:
tests/support: platform
tests/platform: platform win tests/support generated
tests/platform/Win32FileSystemTest.cpp: index platform tests/index tests/support generated
tests/index: index platform tests/support generated
tests/cli: cli index platform tests/support generated
tests/forms: forms index platform tests/support generated
tests/controls: controls forms index platform tests/support generated
tests/ui: ui controls forms index platform tests/support generated
tests/app: app ui controls forms index platform tests/ui tests/support generated
tests/faults: tests/cli cli index platform tests/support generated
tests/fuzz: cli forms index platform tests/support generated
tests/win: win/forms win/controls win/accessibility win/core win/drawing forms index platform tests/support
tests/win/accessibility: tests/win win/forms win/controls win/accessibility win/core win/drawing forms index platform tests/support
bench: index platform tests/support
bench/win:
tools:
'

# Every source the tree holds, tracked or new, as it is in the work tree.
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.c' '*.cpp' '*.h' '*.hpp' |
    sort -u | while read -r file; do [[ -f "$file" ]] && printf '%s\n' "$file"; done)
# Every file an include may name: the sources, and what they include besides (pictures...).
known="$(mktemp)"
git ls-files --cached --others --exclude-standard >"$known"
placed="$(mktemp)"
trap 'rm -f "$known" "$placed"' EXIT
printf '%s\n' "${sources[@]}" >"$placed"

grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${sources[@]}" |
    awk -v layering="$layering" -v known="$known" -v placed="$placed" '
    # The path `path` with "." and ".." worked out; "" when it climbs out of the tree.
    function normal(path,    parts, count, i, out, depth, kept) {
        count = split(path, parts, "/")
        depth = 0
        for (i = 1; i <= count; i++) {
            if (parts[i] == "" || parts[i] == ".")
                continue
            if (parts[i] == "..") {
                if (depth == 0)
                    return ""
                depth--
                continue
            }
            kept[++depth] = parts[i]
        }
        out = ""
        for (i = 1; i <= depth; i++)
            out = out (i > 1 ? "/" : "") kept[i]
        return out
    }
    # The line of the layering that `path` falls under: its own, or the longest that is a
    # folder of it.
    function folderOf(path,    best, folder) {
        if (path in allowed)
            return path
        best = ""
        for (folder in allowed)
            if (index(path, folder "/") == 1 && length(folder) > length(best))
                best = folder
        return best
    }
    function generated(name) {
        return name ~ /(^|\/)BrimselVersion\.h$/ || name ~ /\.moc$/ || name ~ /(^|\/)(moc|ui)_[^\/]*$/
    }
    BEGIN {
        lines = split(layering, rows, "\n")
        for (i = 1; i <= lines; i++) {
            if (rows[i] !~ /:/)
                continue
            folder = rows[i]
            sub(/:.*/, "", folder)
            rest = rows[i]
            sub(/^[^:]*:[[:space:]]*/, "", rest)
            allowed[folder] = " " rest " "
        }
        while ((getline file < known) > 0) {
            exists[file] = 1
            name = file
            sub(/.*\//, "", name)
            byName[name] = file
            nameCount[name]++
        }
        failures = 0
        checked = 0
        while ((getline file < placed) > 0)
            if (folderOf(file) == "") {
                printf "%s: lies in no folder of the layering in tools/check-includes.sh\n", file
                failures++
            }
    }
    {
        # file:line:text, where the text may hold colons of its own.
        file = $0
        sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest
        sub(/:.*/, "", line)
        text = substr(rest, length(line) + 2)
        if (!match(text, /[<"][^>"]+[>"]/))
            next
        named = substr(text, RSTART + 1, RLENGTH - 2)
        angled = substr(text, RSTART, 1) == "<"
        from = folderOf(file)
        if (from == "")
            next
        # Where the compiler finds it: beside the includer (quotes only), from the top of the
        # tree, or in a folder a target adds to its include path, which a bare name must then
        # name alone in the tree.
        here = file
        sub(/\/[^\/]*$/, "", here)
        target = ""
        if (!angled && (normal(here "/" named) in exists))
            target = normal(here "/" named)
        else if (normal(named) in exists && normal(named) ~ /\//)
            target = normal(named)
        else if (!angled && named !~ /\// && nameCount[named] == 1)
            target = byName[named]
        else if (!angled && named !~ /\// && nameCount[named] > 1) {
            printf "%s:%s: includes \"%s\", which names %d files of the tree: give its folder\n", file, line,
                named, nameCount[named]
            failures++
            next
        }
        if (target == "") {
            # A system header, or one the build writes.
            if (angled)
                next
            if (!generated(named)) {
                printf "%s:%s: includes \"%s\", which is in no folder of the tree\n", file, line, named
                failures++
                next
            }
            to = "generated"
        } else {
            to = folderOf(target)
        }
        checked++
        if (to == from || index(allowed[from], " " to " ") || index(allowed[from], " " target " "))
            next
        others = allowed[from]
        gsub(/^ +| +$/, "", others)
        printf "%s:%s: includes \"%s\" (%s), but %s may include only its own files%s\n", file, line, named,
            to == "generated" ? "a generated header" : "in " to, from, others == "" ? "" : " and " others
        failures++
    }
    END {
        if (failures) {
            printf "check-includes: %d finding(s) against the layering\n", failures
            exit 1
        }
        printf "check-includes: %d includes of the tree'"'"'s own files, each within the layering\n", checked
    }'
