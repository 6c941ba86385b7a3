#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (cmake --preset fuzz: Debian's clang-14, libFuzzer, ASan
# and UBSan, in build/fuzz) and runs each for SECONDS_PER_TARGET seconds (45 unless given), one
# after the other, over a copy of its seed corpus, so that the committed corpus is never
# written. Fails on any crash, leak, timeout, memory blow-up or broken invariant, naming the
# input that shows it; each target's run is kept in build/fuzz/run/NAME.
#   bash tools/fuzz.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
if [[ ! "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bash tools/fuzz.sh [SECONDS_PER_TARGET]" >&2
    exit 2
fi
bash tools/install-deps.sh fuzz

# The cores are shared with other builds: two jobs at most, and one fuzzer at a time.
jobs=$(nproc)
((jobs > 2)) && jobs=2
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"

# Stack traces with file names and lines; Debian names the symbolizer after its version.
if [[ -x /usr/bin/llvm-symbolizer-14 ]]; then
    export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
fi

run=build/fuzz/run
rm -rf "$run"
mapfile -t targets < build/fuzz/tests/fuzz/fuzzers.txt
failed=()
for line in "${targets[@]}"; do
    read -r name program <<<"$line"
    work="$run/$name"
    mkdir -p "$work/corpus" "$work/found"
    if [[ -d "tests/fuzz/corpus/$name" ]]; then
        cp -R "tests/fuzz/corpus/$name/." "$work/corpus/"
    fi
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$work/found/")
    if [[ -f "tests/fuzz/$name.dict" ]]; then
        options+=(-dict="tests/fuzz/$name.dict")
    fi
    echo "== $name: $seconds s over $(find "$work/corpus" -type f | wc -l) seeds"
    status=0
    "$program" "${options[@]}" "$work/corpus" >"$work/log" 2>&1 </dev/null || status=$?
    if ((status == 0)); then
        grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$work/log" || true
        continue
    fi
    failed+=("$name")
    echo "$name FAILED (exit status $status); the end of its log, $work/log:"
    tail -n 60 "$work/log"
    for input in "$work/found"/*; do
        [[ -e "$input" ]] || continue
        echo "Reproducer: $input"
        echo "    run it again: $program $input"
    done
done

if ((${#failed[@]})); then
    echo "Fuzzing failed: ${failed[*]}" >&2
    exit 1
fi
echo "Fuzzing passed: ${#targets[@]} targets, $seconds s each"
