# Sourced by the scripts that hold packages against what they must be:
#   source tools/checks.sh SCRATCH
# gives check, which counts each check in $passed or $failures and shows a failed one's output,
# with SCRATCH as the place for that output.
checks_scratch=$1
passed=0
failures=0

# check DESCRIPTION COMMAND...: the command's success is a pass; its output shows on failure.
check() {
    local description=$1
    shift
    if "$@" >"$checks_scratch/check.log" 2>&1; then
        passed=$((passed + 1))
    else
        failures=$((failures + 1))
        echo "FAILED: $description" >&2
        sed 's/^/  /' "$checks_scratch/check.log" | tail -n 30 >&2
    fi
}
