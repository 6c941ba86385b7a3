#!/usr/bin/env bash
# The window program's command line, run for real with no display at all: --help and --version
# print their text and exit 0 without reaching the window system, a usage error says what is
# wrong and names --help with exit 2, a failed write of the help is a failure, and "--" makes
# what follows a folder. Qt's own options still reach Qt.
#   bash tests/app/command_line_check.sh PROGRAM VERSION
set -uo pipefail
program="${1:?usage: command_line_check.sh PROGRAM VERSION}"
version="${2:?usage: command_line_check.sh PROGRAM VERSION}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "command_line_check: $*" >&2
    failures=$((failures + 1))
}

# Runs the program with no display nor any platform chosen; sets status, out and err.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" \
        >"$work/out" 2>"$work/err" </dev/null
    status=$?
    out="$(cat "$work/out")"
    err="$(cat "$work/err")"
}

# expect ARGUMENTS... -- STATUS OUT ERR: what a run with ARGUMENTS must give.
expect() {
    local args=()
    while [[ "$1" != "--" ]]; do
        args+=("$1")
        shift
    done
    shift
    run "${args[@]}"
    [[ "$status" == "$1" ]] || fail "${args[*]}: exit status $status, not $1 ($err)"
    [[ "$out" == "$2" ]] || fail "${args[*]}: standard output was: $out"
    [[ "$err" == "$3" ]] || fail "${args[*]}: standard error was: $err"
}

run --help
help="$out"
[[ "$status" == 0 && -z "$err" ]] || fail "--help: exit status $status, standard error: $err"
[[ "$(head -n 1 <<<"$help")" == "Uso: brimsel [--] [DIRECTORY]" ]] || fail "--help begins: $(head -n 1 <<<"$help")"
grep -q -- "--version" <<<"$help" || fail "--help does not name --version"
hint="Usare 'brimsel --help' per maggiori informazioni."

expect -h -- 0 "$help" ""
expect --version -- 0 "brimsel $version" ""
expect /nessuna/cartella --version -- 0 "brimsel $version" ""
expect --help --bogus -- 0 "$help" ""
expect --bogus -- 2 "" "brimsel: opzione sconosciuta: --bogus"$'\n'"$hint"
expect --bogus --help -- 2 "" "brimsel: opzione sconosciuta: --bogus"$'\n'"$hint"
expect /musica -x -- 2 "" "brimsel: opzione sconosciuta: -x"$'\n'"$hint"
expect $'-\e]0;x\a' -- 2 "" "brimsel: opzione sconosciuta: -\\033]0;x\\007"$'\n'"$hint"
expect -platform -- 2 "" "brimsel: manca il valore dell'opzione -platform"$'\n'"$hint"

# Help that cannot be written is a failure, said on standard error.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" --help >/dev/full 2>"$work/err"
status=$?
[[ "$status" == 1 ]] || fail "--help on a full device: exit status $status"
[[ "$(cat "$work/err")" == "brimsel: impossibile scrivere sullo standard output" ]] ||
    fail "--help on a full device said: $(cat "$work/err")"

# After "--", "--help" is a folder: the window starts (on Qt's offscreen platform, chosen by
# Qt's own option, as there is no display) and runs until it is ended.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 5 "$program" -platform offscreen -- --help \
    >"$work/out" 2>"$work/err" </dev/null
status=$?
[[ "$status" == 124 ]] || fail "-platform offscreen -- --help: exit status $status, not a window ended by timeout ($(cat "$work/err"))"
[[ ! -s "$work/out" ]] || fail "-platform offscreen -- --help printed: $(cat "$work/out")"

if ((failures > 0)); then
    echo "command_line_check: $failures failures" >&2
    exit 1
fi
echo "command_line_check: the command line of $program holds"
