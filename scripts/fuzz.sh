#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ (clang, AddressSanitizer + UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for SECONDS seconds on a temporary copy of its seed corpus; the corpora in
# fuzz/corpus/ are never written. Prints each target's executions and coverage. Exits non-zero on any
# finding (crash, failed check, sanitizer report, leak, timeout, out-of-memory), keeping the input
# that caused it, and the run's log, in build-fuzz/findings/TARGET/.
#   scripts/fuzz.sh 30                      every target, 30 s each
#   scripts/fuzz.sh 1200 fuzz_tbf_load      one target, 20 minutes
set -euo pipefail
cd "$(dirname "$0")/.."

all=(fuzz_tbf_load fuzz_tbftool_source fuzz_tbftool_csv fuzz_text_forms fuzz_editor_model)
usage() {
    echo "usage: scripts/fuzz.sh SECONDS [TARGET...]   (SECONDS: the time each target runs; TARGET: ${all[*]})" >&2
    exit 2
}
seconds=${1:-}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || usage
shift
targets=("$@")
[[ ${#targets[@]} -ne 0 ]] || targets=("${all[@]}")
for target in "${targets[@]}"; do
    [[ " ${all[*]} " == *" $target "* ]] || usage
done

scripts/install-deps.sh clang-14 libclang-rt-14-dev

# Longest input: a whole TBF file and a little more (a file past record 219 loads like one cut
# there), for the loader and the editor's model; the largest JSON or CSV seed with room to grow; a text and the numbers taken from its end.
declare -A max_len=([fuzz_tbf_load]=49152 [fuzz_editor_model]=49152 [fuzz_tbftool_source]=131072 [fuzz_tbftool_csv]=131072 [fuzz_text_forms]=4096)

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DTABULO_FUZZ=ON -DTABULO_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export UBSAN_OPTIONS=print_stacktrace=1

failed=()
summary=()
for target in "${targets[@]}"; do
    corpus="$work/corpus/$target"
    findings="$PWD/build-fuzz/findings/$target"
    log="$work/$target.log"
    mkdir -p "$corpus"
    cp fuzz/corpus/"$target"/* "$corpus"/
    rm -rf "$findings"
    mkdir -p "$findings"

    echo "== $target: $seconds s"
    # -timeout and -rss_limit_mb are far above what one input needs (milliseconds, a few hundred MB):
    # on a loaded machine only a real hang or runaway memory trips them. No single allocation may
    # exceed 256 MB, whatever the input.
    status=0
    "build-fuzz/$target" "$corpus" \
        -max_total_time="$seconds" -max_len="${max_len[$target]}" -dict=fuzz/tbf.dict \
        -timeout=60 -rss_limit_mb=2048 -malloc_limit_mb=256 \
        -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1 || status=$?

    done_line=$(grep -E $'^#[0-9]+\tDONE ' "$log" | tail -n 1 || true)
    executions=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)
    coverage=$(sed -nE 's/.*DONE +(cov: [0-9]+ ft: [0-9]+ corp: [^ ]+).*/\1/p' <<<"$done_line")
    artifacts=$(find "$findings" -type f | sort)
    if [[ $status -ne 0 || -z $done_line || -n $artifacts ]]; then
        cp "$log" "$findings/$target.log"
        echo "!! $target: finding (exit status $status)"
        grep -E 'ERROR|SUMMARY|check failed|runtime error|Test unit written' "$log" | head -n 20 || true
        echo "   log:   $findings/$target.log"
        while IFS= read -r input; do
            [[ -z $input || $input == *.log ]] || echo "   input: $input"
        done <<<"$artifacts"
        failed+=("$target")
        summary+=("$(printf '%-20s FINDING (see %s)' "$target" "$findings")")
    else
        summary+=("$(printf '%-20s %10s executions   %s' "$target" "${executions:-?}" "${coverage:-?}")")
    fi
done

echo "== fuzzing, $seconds s a target"
printf '%s\n' "${summary[@]}"
if [[ ${#failed[@]} -ne 0 ]]; then
    echo "fuzz.sh: findings in ${failed[*]}" >&2
    exit 1
fi
