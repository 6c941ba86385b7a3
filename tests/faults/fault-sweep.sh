#!/usr/bin/env bash
# Injects a fault into every system call that brimsel-index makes, one run per call and
# fault, and counts what went wrong:
#   data lost        the old index is torn or gone, and the new one is not there whole
#   silent success   exit 0 but the index is not the new one, or --list printed a partial file
#   hang             the run did not end within its time limit
#   abort            the run ended by a signal that was not injected
#   stray file       a temporary file was left beside the index
#
#   bash tests/faults/fault-sweep.sh BRIMSEL_INDEX [MAX_PER_CALL]
#
# MAX_PER_CALL caps the occurrences of one system call that are tried (default 30), so that a
# call made hundreds of times does not swamp the rest. The calls of the loader and of the C and
# C++ run-times' memory and threads (mmap, brk, futex and the like) are left out: a process
# that gets no memory at start-up ends there whatever it is. Needs strace. Exits 1 when any of
# the counts that must be 0 is not.
set -uo pipefail
exe=${1:?usage: fault-sweep.sh BRIMSEL_INDEX [MAX_PER_CALL]}
exe=$(realpath "$exe")
max=${2:-30}
limit=10

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A small collection with an index of an earlier build in it.
make_collection() {
    local dir=$1
    rm -rf "$dir"
    for album in Alfa/CD1 Alfa/CD2 Beta Gamma/CD1 Delta/CD1 Delta/CD2 Delta/CD3; do
        mkdir -p "$dir/$album"
    done
    cp "$scratch/old.inf" "$dir/ALBUMS.INF"
}

# The old index: what the same collection held before Epsilon came.
mkdir -p "$scratch/seed/Alfa"
"$exe" --yes "$scratch/seed" >/dev/null 2>&1
cp "$scratch/seed/ALBUMS.INF" "$scratch/old.inf"
make_collection "$scratch/ref"
mkdir -p "$scratch/ref/Epsilon"
"$exe" --yes "$scratch/ref" >/dev/null 2>&1
cp "$scratch/ref/ALBUMS.INF" "$scratch/new.inf"

# The calls one run makes, and how often: strace's summary table.
calls_of() {
    strace -f -c -o "$scratch/count" "$@" >/dev/null 2>&1
    # Columns: % time, seconds, usecs/call, calls, [errors,] syscall.
    awk 'NR > 2 && $1 !~ /^-/ && $NF != "total" { print $NF, $4 }' "$scratch/count"
}

injected=0 lost=0 silent=0 hangs=0 aborts=0 strays=0
report() { printf '%-9s %-14s %-24s %s\n' "$1" "$2" "$3" "$4"; }

# Runs the scenario once with `inject`, then judges the result. $1 scenario, $2 strace's
# inject expression, $3 the signal injected (empty for errors).
judge() {
    local scenario=$1 inject=$2 signal=$3 dir=$scratch/run
    make_collection "$dir"
    mkdir -p "$dir/Epsilon"
    local args=(--yes "$dir")
    [[ $scenario == dry-run ]] && args=(--dry-run "$dir")
    [[ $scenario == list ]] && args=(--list "$dir/ALBUMS.INF")
    timeout -s KILL "$limit" strace -f -o /dev/null -e inject="$inject" "$exe" "${args[@]}" \
        >"$scratch/out" 2>"$scratch/err" </dev/null
    local code=$?
    injected=$((injected + 1))
    local index
    index=$(cmp -s "$dir/ALBUMS.INF" "$scratch/new.inf" && echo new ||
            (cmp -s "$dir/ALBUMS.INF" "$scratch/old.inf" && echo old) || echo other)
    if [[ $code -eq 137 ]]; then
        hangs=$((hangs + 1)); report "$scenario" "$inject" hang ""
    elif [[ $code -ge 128 && ( -z $signal || $code -ne $((128 + signal)) ) ]]; then
        aborts=$((aborts + 1)); report "$scenario" "$inject" abort "exit $code"
    fi
    if [[ $index == other ]]; then
        lost=$((lost + 1)); report "$scenario" "$inject" "data lost" "$(stat -c %s "$dir/ALBUMS.INF" 2>&1)"
    fi
    if [[ $code -eq 0 ]]; then
        local wrong=
        case $scenario in
            build) [[ $index == new ]] || wrong="index $index" ;;
            # A dry run's records and what it would do must be whole; the line about the old
            # index may rightly say that it could not be read.
            dry-run) cmp -s <(grep -v '^ALBUMS.INF esistente' "$scratch/out") \
                            <(grep -v '^ALBUMS.INF esistente' "$scratch/clean-dry-run") || wrong="partial output" ;;
            list) cmp -s "$scratch/out" "$scratch/clean-list" || wrong="partial output" ;;
        esac
        if [[ -n $wrong ]]; then
            silent=$((silent + 1)); report "$scenario" "$inject" "silent success" "$wrong"
        fi
    fi
    local stray
    stray=$(find "$dir" -maxdepth 1 -name '.ALBUMS.INF.*' -o -maxdepth 1 -name '~A*.TMP' | head -1)
    if [[ -n $stray ]]; then
        strays=$((strays + 1)); report "$scenario" "$inject" "stray file" "${stray##*/}"
    fi
}

# What a clean dry run and a clean listing print, in the folder the runs use.
make_collection "$scratch/run"
mkdir -p "$scratch/run/Epsilon"
"$exe" --dry-run "$scratch/run" >"$scratch/clean-dry-run" 2>/dev/null
"$exe" --list "$scratch/run/ALBUMS.INF" >"$scratch/clean-list" 2>/dev/null

for scenario in build dry-run list; do
    make_collection "$scratch/count-run"
    mkdir -p "$scratch/count-run/Epsilon"
    case $scenario in
        build) counted=(--yes "$scratch/count-run") ;;
        dry-run) counted=(--dry-run "$scratch/count-run") ;;
        list) counted=(--list "$scratch/count-run/ALBUMS.INF") ;;
    esac
    while read -r call times; do
        [[ $call =~ ^(exit_group|rt_sigreturn|execve|mmap|munmap|mprotect|brk|futex|arch_prctl|set_tid_address|set_robust_list|rseq|prlimit64|getrandom|rt_sigaction|rt_sigprocmask)$ ]] &&
            continue
        for ((k = 1; k <= times && k <= max; k++)); do
            for error in EIO ENOSPC EINTR; do
                judge "$scenario" "$call:error=$error:when=$k" ""
            done
            if [[ $scenario == build ]]; then
                for signal in INT TERM HUP PIPE; do
                    judge "$scenario" "$call:signal=SIG$signal:when=$k" "$(kill -l "$signal")"
                done
            fi
        done
    done < <(calls_of "$exe" "${counted[@]}")
done

echo "faults injected: $injected"
echo "data lost: $lost"
echo "silent successes: $silent"
echo "hangs: $hangs"
echo "aborts: $aborts"
echo "stray temporary files: $strays"
[[ $lost -eq 0 && $silent -eq 0 && $hangs -eq 0 && $aborts -eq 0 && $strays -eq 0 ]]
