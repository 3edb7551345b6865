#!/usr/bin/env bash
# Inside an X server without a window manager: start the viewer, wait for the table window, point at
# a visible cell, take a screenshot of the whole screen and end the viewer.
set -euo pipefail
viewer=$1
shot=$2
shift 2

"$viewer" "$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name "Tabuloscope - Periodic Table of Elements" | head -n 1)
# Point at grid row 3, second column from the left (magnesium in the bundled table). The client area
# is the bottom 593 x 337 of the window, below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
cellx=$((X + 8 + 32 * 1 + 16))
celly=$((Y + HEIGHT - 337 + 40 + 24 * 2 + 12))
xdotool mousemove "$cellx" "$celly"
sleep 0.3
xdotool mousemove $((cellx + 1)) "$celly"
sleep 0.7
import -window root "$shot"
echo "Screenshot saved to $(realpath "$shot")"
