#!/usr/bin/env bash
# Attacks brimsel-index the way a failing disk, another user, a signal or another program
# would, one run per attack, and counts what went wrong:
#   data lost        the old index is torn or gone, and the new one is not there whole
#   silent success   exit 0 where the run could not do its work: the index is not the new one,
#                    --list or a dry run printed a partial result, or a run that must fail did not
#   wrong folder     an index written into a folder that was not the one read
#   wrong exit code  a status that the manual does not give for what happened
#   replaced         another program's index, written while the build ran, was replaced
#   hang             the run did not end within its time limit
#   abort            the run ended by a signal that was not injected
#   stray file       a temporary file was left beside the index
#
#   bash tests/faults/fault-sweep.sh BRIMSEL_INDEX [MAX_PER_CALL [SCENARIO...]]
#
# The attacks, each at every system call the program makes after start-up, at each of its first
# MAX_PER_CALL occurrences (default 30, so that a call made hundreds of times does not swamp the
# rest); the SCENARIOs named, or all of them:
#   errors   the call fails with EIO, ENOSPC, EINTR, ENOMEM or EACCES, in a build, a dry run and
#            a --list. The collection holds a folder hidden by the attribute that Wine and Samba
#            keep, so that a failed read of it shows as a wrong index.
#   signals  every catchable signal whose default action ends a process, in a build.
#   user     the errors again in a build by a second user (nobody); and that user's build of a
#            collection with an album folder the user may not list, which must fail every time.
#   race     a build with --no in a folder without an index, held up at the call while another
#            program writes its own index, which must stay.
#   swap     a build held up at the call while another program moves the folder away and puts
#            another collection, with its own index, at its path: the folder read gets the new
#            index or keeps its old one, the other keeps its own.
#   closed   the errors in a --verbose build and a dry run by the second user, of a collection
#            holding what that user may not read but a build need not (a file, a folder that is
#            no disc, the old index): each must end as the plain build does.
#   locked   the errors in a build of a folder that may take no index (its old one marked
#            immutable, or the folder append-only), which must fail every time and leave no
#            temporary file.
# The calls of the loader and of the C and C++ run-times' memory and threads (mmap, brk, futex
# and the like) are left out: a process that gets no memory at start-up ends there whatever it
# is. Needs strace, root (for the second user) and a file system with user extended attributes.
# Exits 1 when any count but the first is not 0.
set -uo pipefail
exe=${1:?usage: fault-sweep.sh BRIMSEL_INDEX [MAX_PER_CALL [SCENARIO...]]}
max=${2:-30}
chosen=("${@:3}")
limit=10
user=nobody

scratch=$(mktemp -d)
chmod 0755 "$scratch"
trap 'chattr -R -i -a "$scratch" 2>/dev/null; chmod -R u+rwx "$scratch"; rm -rf "$scratch"' EXIT
# A copy that the second user may run, wherever the build lies.
cp "$exe" "$scratch/brimsel-index"
exe=$scratch/brimsel-index

# The collection that takes the music folder's place in the swap, with an index of its own, and
# the index a swapped build (which gives a title) writes of it, had it read that one.
mkdir -p "$scratch/elsewhere/Zeta/CD1"
"$exe" --yes "$scratch/elsewhere" >/dev/null 2>&1
cp "$scratch/elsewhere/ALBUMS.INF" "$scratch/elsewhere.inf"
cp -a "$scratch/elsewhere" "$scratch/elsewhere-titled"
"$exe" --yes --title Scambio "$scratch/elsewhere-titled" >/dev/null 2>&1
cp "$scratch/elsewhere-titled/ALBUMS.INF" "$scratch/elsewhere-titled.inf"

# The old index: what the collection held before Epsilon and the hidden folder came.
mkdir -p "$scratch/seed/Alfa"
"$exe" --yes "$scratch/seed" >/dev/null 2>&1
cp "$scratch/seed/ALBUMS.INF" "$scratch/old.inf"

# A small collection with that index in it, and a folder that the attribute Wine and Samba keep
# hides; copied whole, attributes and all, for every run.
for album in Alfa/CD1 Alfa/CD2 Beta Gamma/CD1 Delta/CD1 Delta/CD2 Delta/CD3 Nascosta; do
    mkdir -p "$scratch/template/$album"
done
python3 -c 'import os, sys; os.setxattr(sys.argv[1], "user.DOSATTRIB", b"0x2")' "$scratch/template/Nascosta"
cp "$scratch/old.inf" "$scratch/template/ALBUMS.INF"
make_collection() {
    chmod -R u+rwx "$1" 2>/dev/null
    rm -rf "$1"
    cp -a "$scratch/template" "$1"
}

make_collection "$scratch/ref"
mkdir -p "$scratch/ref/Epsilon"
"$exe" --yes "$scratch/ref" >/dev/null 2>&1
cp "$scratch/ref/ALBUMS.INF" "$scratch/new.inf"
"$exe" --yes --title Scambio "$scratch/ref" >/dev/null 2>&1
cp "$scratch/ref/ALBUMS.INF" "$scratch/new-titled.inf"

# Which of the indexes above FILE holds, by the name of its copy; "neither" for none.
which_index() {
    local known
    for known in old new new-titled other elsewhere elsewhere-titled; do
        cmp -s "$1" "$scratch/$known.inf" && { echo "$known"; return; }
    done
    echo neither
}
printf 'indice di un altro programma' >"$scratch/other.inf"

# The calls one run makes, and how often: strace's summary table. $1: the user to run as, or
# empty; the rest: the command.
calls_of() {
    local as=()
    [[ -n $1 ]] && as=(-u "$1")
    strace -f -c "${as[@]}" -o "$scratch/count" "${@:2}" >/dev/null 2>&1
    # Columns: % time, seconds, usecs/call, calls, [errors,] syscall.
    awk 'NR > 2 && $1 !~ /^-/ && $NF != "total" { print $NF, $4 }' "$scratch/count" |
        grep -Ev '^(exit_group|rt_sigreturn|execve|mmap|munmap|mprotect|brk|futex|arch_prctl|set_tid_address|set_robust_list|rseq|prlimit64|getrandom|rt_sigaction|rt_sigprocmask) '
}

injected=0 lost=0 silent=0 wrong=0 replaced=0 hangs=0 aborts=0 strays=0 misplaced=0
report() { printf '%-15s %-34s %-16s %s\n' "$1" "$2" "$3" "$4"; }

# The folder a scenario runs in, made afresh, and the arguments it runs with.
prepare() {
    local scenario=$1 dir=$scratch/run
    for flagged in "$dir" "$dir/ALBUMS.INF"; do chattr -i -a "$flagged" 2>/dev/null; done
    rm -rf "$scratch/moved" "$scratch/other"
    make_collection "$dir"
    mkdir -p "$dir/Epsilon"
    case $scenario in
        build | user-build) args=(--yes "$dir") ;;
        dry-run) args=(--dry-run "$dir") ;;
        list) args=(--list "$dir/ALBUMS.INF") ;;
        user-unlistable) args=(--yes "$dir") ;;
        race) rm -f "$dir/ALBUMS.INF"; args=(--no "$dir") ;;
        swap) args=(--yes --title Scambio "$dir"); cp -a "$scratch/elsewhere" "$scratch/other" ;;
        closed-verbose) args=(--yes --verbose "$dir") ;;
        closed-dry-run) args=(--dry-run "$dir") ;;
        locked-index | locked-folder) args=(--yes "$dir") ;;
    esac
    case $scenario in
        user-* | closed-*) chown -R "$user:" "$dir" ;;
    esac
    [[ $scenario == user-unlistable ]] && chmod 0333 "$dir/Delta"
    if [[ $scenario == closed-* ]]; then
        printf 'copertina' >"$dir/cover.jpg"
        mkdir -p "$dir/Alfa/Extra"
        chown root: "$dir/cover.jpg" "$dir/Alfa/Extra" "$dir/ALBUMS.INF"
        chmod 0600 "$dir/cover.jpg" "$dir/ALBUMS.INF"
        chmod 0700 "$dir/Alfa/Extra"
    fi
    case $scenario in
        locked-index) chattr +i "$dir/ALBUMS.INF" ;;
        locked-folder) chattr +a "$dir" ;;
    esac
}

# The statuses the manual gives for a scenario's runs, and 127: the system's loader could not
# start the program (a failed read of a library) before any of it ran.
allowed_status() {
    [[ $2 -eq 127 ]] && return 0
    case $1 in
        build | user-build | swap | closed-verbose) [[ $2 =~ ^(0|1)$ ]] ;;
        dry-run | list | user-unlistable | closed-dry-run | locked-*) [[ $2 =~ ^(0|1)$ ]] ;;
        race) [[ $2 =~ ^(0|1|3)$ ]] ;;
    esac
}

# Another program writes its index into the race's folder the way careful programs do, through
# a file of its own renamed into place, a moment after the build starts.
other_program() {
    sleep 0.05
    cp "$scratch/other.inf" "$scratch/run/.altro.tmp" && mv "$scratch/run/.altro.tmp" "$scratch/run/ALBUMS.INF"
}

# Another program moves the music folder away a moment after the build starts, and puts another
# collection at its path.
swapping_program() {
    sleep 0.05
    mv "$scratch/run" "$scratch/moved" && mv "$scratch/other" "$scratch/run"
}

# Runs the scenario once with `inject`, then judges the result. $1 scenario, $2 strace's
# inject expression, $3 the signal injected (empty for errors and delays).
judge() {
    local scenario=$1 inject=$2 signal=$3 dir=$scratch/run
    prepare "$scenario"
    local as=()
    [[ $scenario == user-* || $scenario == closed-* ]] && as=(-u "$user")
    local writer=
    if [[ $scenario == race ]]; then
        other_program &
        writer=$!
    elif [[ $scenario == swap ]]; then
        swapping_program &
        writer=$!
    fi
    timeout -s KILL "$limit" strace -f "${as[@]}" -o /dev/null -e inject="$inject" "$exe" "${args[@]}" \
        >"$scratch/out" 2>"$scratch/err" </dev/null
    local code=$?
    [[ -n $writer ]] && wait "$writer"
    injected=$((injected + 1))
    local index
    index=$(cmp -s "$dir/ALBUMS.INF" "$scratch/new.inf" && echo new ||
            (cmp -s "$dir/ALBUMS.INF" "$scratch/old.inf" && echo old) ||
            (cmp -s "$dir/ALBUMS.INF" "$scratch/other.inf" && echo other) || echo neither)
    if [[ $code -eq 137 ]]; then
        hangs=$((hangs + 1)); report "$scenario" "$inject" hang ""
    elif [[ $code -ge 128 ]]; then
        if [[ -z $signal || $code -ne $((128 + signal)) ]]; then
            aborts=$((aborts + 1)); report "$scenario" "$inject" abort "exit $code"
        fi
    elif ! allowed_status "$scenario" "$code"; then
        wrong=$((wrong + 1)); report "$scenario" "$inject" "wrong exit code" "exit $code"
    fi
    if [[ $scenario == swap ]]; then
        # Read before the swap, the build may write only into the folder moved away; read after
        # it, only into the one put in its place. Written into neither, it must have failed.
        # "there": the music folder, wherever it went; "here": what was put at its path.
        local here=elsewhere there
        if [[ -d $scratch/moved ]]; then
            there=$(which_index "$scratch/moved/ALBUMS.INF") here=$(which_index "$dir/ALBUMS.INF")
        else
            there=$(which_index "$dir/ALBUMS.INF")
        fi
        if [[ $here == new-titled || $there == elsewhere-titled ]]; then
            misplaced=$((misplaced + 1)); report "$scenario" "$inject" "wrong folder" "exit $code"
        elif [[ ! $here =~ ^(elsewhere|elsewhere-titled|old|new-titled)$ || ! $there =~ ^(old|new-titled|elsewhere|elsewhere-titled)$ ]]; then
            lost=$((lost + 1)); report "$scenario" "$inject" "data lost" "here $here, there $there"
        elif [[ $code -eq 0 && $there != new-titled && $here != elsewhere-titled ]]; then
            silent=$((silent + 1)); report "$scenario" "$inject" "silent success" "here $here, there $there"
        fi
        index=swap
    fi
    if [[ $scenario == swap ]]; then
        :
    elif [[ $scenario == race ]]; then
        if [[ $index != other ]]; then
            replaced=$((replaced + 1)); report "$scenario" "$inject" replaced "index $index, exit $code"
        fi
    elif [[ $index == neither || ($index == new && $scenario =~ ^(dry-run|list|user-unlistable|closed-dry-run|locked-.*)$) ]]; then
        lost=$((lost + 1)); report "$scenario" "$inject" "data lost" "$(stat -c %s "$dir/ALBUMS.INF" 2>&1)"
    fi
    if [[ $code -eq 0 ]]; then
        local mistake=
        case $scenario in
            build | user-build | closed-verbose) [[ $index == new ]] || mistake="index $index" ;;
            closed-dry-run) cmp -s <(grep -v '^ALBUMS.INF esistente' "$scratch/out") \
                                   <(grep -v '^ALBUMS.INF esistente' "$scratch/clean-closed-dry-run") ||
                                mistake="partial output" ;;
            locked-*) mistake="an index that may not be replaced was reported written" ;;
            # A dry run's records and what it would do must be whole; the line about the old
            # index may rightly say that it could not be read.
            dry-run) cmp -s <(grep -v '^ALBUMS.INF esistente' "$scratch/out") \
                            <(grep -v '^ALBUMS.INF esistente' "$scratch/clean-dry-run") || mistake="partial output" ;;
            list) cmp -s "$scratch/out" "$scratch/clean-list" || mistake="partial output" ;;
            user-unlistable) mistake="an album folder went unread" ;;
        esac
        if [[ -n $mistake ]]; then
            silent=$((silent + 1)); report "$scenario" "$inject" "silent success" "$mistake"
        fi
    fi
    local stray
    stray=$(find "$dir" "$scratch/moved" -maxdepth 1 \( -name '.ALBUMS.INF.*' -o -name '~A*.TMP' \) 2>/dev/null | head -1)
    if [[ -n $stray ]]; then
        strays=$((strays + 1)); report "$scenario" "$inject" "stray file" "${stray##*/}"
    fi
}

# What a clean dry run and a clean listing print, in the folder the runs use.
prepare dry-run
"$exe" --dry-run "$scratch/run" >"$scratch/clean-dry-run" 2>/dev/null
"$exe" --list "$scratch/run/ALBUMS.INF" >"$scratch/clean-list" 2>/dev/null
prepare closed-dry-run
setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$exe" --dry-run "$scratch/run" \
    >"$scratch/clean-closed-dry-run" 2>/dev/null

errors=(EIO ENOSPC EINTR ENOMEM EACCES EPERM)
signals=(INT TERM HUP QUIT USR1 USR2 ALRM XFSZ VTALRM PROF XCPU PWR IO SYS PIPE)

# A file system that keeps the immutable and append-only flags, or the locked runs are left out.
scenarios=(build dry-run list user-build user-unlistable race swap closed-verbose closed-dry-run)
if chattr +i "$scratch/old.inf" 2>/dev/null; then
    chattr -i "$scratch/old.inf"
    scenarios+=(locked-index locked-folder)
else
    echo "left out: locked-index, locked-folder (no inode flags here)"
fi

((${#chosen[@]})) && scenarios=("${chosen[@]}")
for scenario in "${scenarios[@]}"; do
    prepare "$scenario"
    runner=
    [[ $scenario == user-* || $scenario == closed-* ]] && runner=$user
    while read -r call times; do
        for ((k = 1; k <= times && k <= max; k++)); do
            if [[ $scenario == race || $scenario == swap ]]; then
                judge "$scenario" "$call:delay_enter=100000:when=$k" "" 2>/dev/null
                continue
            fi
            for error in "${errors[@]}"; do
                judge "$scenario" "$call:error=$error:when=$k" "" 2>/dev/null
            done
            if [[ $scenario == build ]]; then
                # The program ignores SIGPIPE once it runs; one that comes while the system
                # still loads it ends it like the others. The shell's own word on a process a
                # signal ended is left out.
                for signal in "${signals[@]}"; do
                    judge "$scenario" "$call:signal=SIG$signal:when=$k" "$(kill -l "$signal")" 2>/dev/null
                done
            fi
        done
    done < <(calls_of "$runner" "$exe" "${args[@]}")
done

echo "faults injected: $injected"
echo "data lost or torn: $lost"
echo "silent successes: $silent"
echo "wrong exit codes: $wrong"
echo "other program's index replaced: $replaced"
echo "hangs: $hangs"
echo "aborts: $aborts"
echo "stray temporary files: $strays"
echo "indexes written into a folder not read: $misplaced"
prepare build
[[ $lost -eq 0 && $silent -eq 0 && $wrong -eq 0 && $replaced -eq 0 && $hangs -eq 0 && $aborts -eq 0 && $strays -eq 0 &&
    $misplaced -eq 0 ]]
