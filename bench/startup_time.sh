#!/usr/bin/env bash
# Starts build/tabuloscope under Xvfb seven times and reports the median time until the table window
# is mapped, and the peak resident set size (VmHWM) of each run.
#   usage: bench/startup_time.sh [path/to/tabuloscope] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
viewer=$(realpath "${1:-build/tabuloscope}")
runs=${2:-7}

if [ -z "${TABULO_IN_XVFB:-}" ]; then
    exec env TABULO_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$viewer" "$runs"
fi

title="Tabuloscope - Periodic Table of Elements"
times=()
peaks=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$viewer" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "the viewer ended before its window was mapped" >&2; exit 1; }
        sleep 0.002
    done
    mapped=$(date +%s%N)
    sleep 0.3 # let it settle, so that the peak includes the first paint
    peaks+=("$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    times+=($(((mapped - start) / 1000000)))
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "runs:             ${times[*]} ms"
echo "median to mapped: $(median "${times[@]}") ms"
echo "peak RSS (kB):    ${peaks[*]}"
echo "median peak RSS:  $(( $(median "${peaks[@]}") / 1024 )) MB"
