#!/usr/bin/env bash
# Times the start-up of the programs in one interleaved run on one X server: the viewer on the
# bundled table (build/tabuloscope, build/DEFAULT.TBF), the editor on the same file
# (build/tabuloscope-editor build/DEFAULT.TBF), the floor probe (build/startup_floor, a plain Qt
# program that shows the same windows and controls as the viewer) and, where it can be installed, the
# GTK 2 periodic table gperiodic. Each start is measured from exec until every window of the program is
# mapped and shows the pixels it shows once settled (build/startup_watch; the pixels come from one
# untimed reference start per program), with the CPU time its threads used by then, and its peak
# resident set size (VmHWM) is read 300 ms later. Prints the median and the range of each, and the
# load average before and after.
#   usage: bench/startup_time.sh [-n RUNS] [-b BUILD_DIR] [--no-peer] [--instructions]
# --instructions also counts, three times each under callgrind (valgrind), the instructions that each
# program runs until its windows are painted: unlike times, these hardly change with the machine's load.
# Without DISPLAY it starts its own Xvfb (1280x1024, no window manager) and points the pointer at a
# corner; with DISPLAY it uses that server as it is. Needs the targets tabuloscope, tabuloscope-editor,
# default_table, startup_floor and startup_watch built.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=7
build=build
peer=1
instructions=0
while [ $# -gt 0 ]; do
    case $1 in
    -n) runs=$2; shift 2 ;;
    -b) build=$2; shift 2 ;;
    --no-peer) peer=0; shift ;;
    --instructions) instructions=1; shift ;;
    *) echo "usage: $0 [-n RUNS] [-b BUILD_DIR] [--no-peer] [--instructions]" >&2; exit 2 ;;
    esac
done
case $runs in '' | *[!0-9]* | 0) echo "RUNS must be a positive number" >&2; exit 2 ;; esac

viewer=$(realpath "$build/tabuloscope")
editor=$(realpath "$build/tabuloscope-editor")
table=$(realpath "$build/DEFAULT.TBF")
floor=$(realpath "$build/startup_floor")
watch=$(realpath "$build/startup_watch")
for f in "$viewer" "$editor" "$table" "$floor" "$watch"; do
    [ -e "$f" ] || {
        echo "missing $f: cmake --build $build --target tabuloscope tabuloscope-editor default_table" \
            "startup_floor startup_watch" >&2
        exit 1
    }
done

if [ "$peer" = 1 ] && ! command -v gperiodic >/dev/null; then
    echo "Installing the GTK peer: gperiodic" >&2
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if ! DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends gperiodic >/dev/null; then
        echo "gperiodic could not be installed: timing without the peer" >&2
    fi
fi
command -v gperiodic >/dev/null || peer=0
if [ "$instructions" = 1 ] && ! command -v valgrind >/dev/null; then
    echo "--instructions needs valgrind (apt-get install valgrind)" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; }
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 500); do
        grep -q . "$work/display" 2>/dev/null && break
        kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.01
    done
    export DISPLAY=":$(head -n 1 "$work/display")"
    xdotool mousemove 1279 1023 # away from every window, so that nothing shows a hover state
fi
# The same quiet environment for all of them; the editor's list of recent files stays in here too.
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The viewer and the floor come first: the comparisons below read them by their places.
names=(Tabuloscope "Floor probe" "Tabuloscope Editor")
commands=("$viewer" "$floor" "$editor")
arguments=("" "" "$table") # one argument at most
if [ "$peer" = 1 ]; then
    names+=("gperiodic (GTK 2 peer)")
    commands+=("$(command -v gperiodic)")
    arguments+=("")
fi
count=${#commands[@]}

for k in $(seq 0 $((count - 1))); do
    mkdir "$work/ref$k"
    "$watch" --reference "$work/ref$k" -- "${commands[$k]}" ${arguments[$k]:+"${arguments[$k]}"} >/dev/null \
        2>"$work/err" || {
        cat "$work/err" >&2
        exit 1
    }
done

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
declare -A painted cpu rss
for _ in $(seq "$runs"); do
    for k in $(seq 0 $((count - 1))); do
        line=$("$watch" --compare "$work/ref$k" -- "${commands[$k]}" ${arguments[$k]:+"${arguments[$k]}"} \
            2>"$work/err") || {
            cat "$work/err" >&2
            exit 1
        }
        painted[$k]+="$(sed -E 's/.*painted_ms=([0-9.]+).*/\1/' <<<"$line") "
        cpu[$k]+="$(sed -E 's/.*cpu_ms=([0-9.]+).*/\1/' <<<"$line") "
        rss[$k]+="$(sed -E 's/.*hwm_kb=([0-9]+).*/\1/' <<<"$line") "
    done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# "median (min-max)" of the numbers in $1, each divided by $2, with one decimal.
summary() {
    tr ' ' '\n' <<<"$1" | grep . | sort -g | awk -v d="$2" '
        { v[NR] = $1 / d }
        END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.1f (%.1f-%.1f)", m, v[1], v[NR]
        }'
}
median() { tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "$runs starts each, interleaved, on $DISPLAY; load average $load_before before, $load_after after"
echo
echo "| Program | Exec to all windows painted, ms | CPU time by then, ms | Peak RSS, MB |"
echo "|---|---|---|---|"
for k in $(seq 0 $((count - 1))); do
    echo "| ${names[$k]} | $(summary "${painted[$k]}" 1) | $(summary "${cpu[$k]}" 1) | $(summary "${rss[$k]}" 1024) |"
done
echo "(each: median (min-max))"
echo
# Starts next to each other share the machine's load: the ratio within each round says more than the
# ratio of the medians when the load swings.
ratios=$(paste -d' ' <(tr ' ' '\n' <<<"${painted[0]}" | grep .) <(tr ' ' '\n' <<<"${painted[1]}" | grep .) |
    awk '{ printf "%s ", $1 / $2 }')
awk -v vt="$(median "${painted[0]}")" -v ft="$(median "${painted[1]}")" -v rt="$(median "$ratios")" \
    -v vr="$(median "${rss[0]}")" -v fr="$(median "${rss[1]}")" \
    'BEGIN { printf "Tabuloscope against the floor: %+.1f %% time (median of the rounds: %+.1f %%), %+.1f %% peak RSS\n",
        100 * (vt / ft - 1), 100 * (rt - 1), 100 * (vr / fr - 1) }'
editor_ratios=$(paste -d' ' <(tr ' ' '\n' <<<"${painted[2]}" | grep .) <(tr ' ' '\n' <<<"${painted[0]}" | grep .) |
    awk '{ printf "%s ", $1 / $2 }')
awk -v et="$(median "${painted[2]}")" -v vt="$(median "${painted[0]}")" -v rt="$(median "$editor_ratios")" \
    'BEGIN { printf "Tabuloscope Editor against the viewer: %.2f x the time (median of the rounds: %.2f x)\n",
        et / vt, rt }'

[ "$instructions" = 1 ] || exit 0
# Instructions to painted: the main process's count (a forked child's file holds less: its parent's
# count up to the fork).
echo
echo "| Program | Instructions to all windows painted, millions: median (min-max) |"
echo "|---|---|"
for k in $(seq 0 $((count - 1))); do
    counts=
    for i in 1 2 3; do
        mkdir "$work/cg$k.$i"
        "$watch" --compare "$work/ref$k" --linger 0 --timeout 300000 -- valgrind --tool=callgrind \
            --callgrind-out-file="$work/cg$k.$i/out.%p" "${commands[$k]}" ${arguments[$k]:+"${arguments[$k]}"} \
            >/dev/null 2>"$work/err" || {
            cat "$work/err" >&2
            exit 1
        }
        counts+="$(cat "$work/cg$k.$i"/out.* | awk '/^totals:/ { if ($2 > max) max = $2 } END { print max }') "
    done
    echo "| ${names[$k]} | $(summary "$counts" 1000000) |"
done
