#!/usr/bin/env bash
# How much of a processor core the real game takes while its window is hidden: it is started in a real window on a
# virtual X screen, left to reach the title, hidden as a desktop hides a minimised window, and its processor time is
# read over a few seconds. Prints one line for ./dev bench; skips itself without Xvfb or xdotool.
set -euo pipefail
cd "$(dirname "$0")/../.."

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then echo "processor use while minimised: skipped, no $tool"; exit 0; fi
done
SETTLE_SECONDS=6   # the title comes up and the curtain lifts
MEASURE_SECONDS=10

source tools/checks/virtual_screen.sh
start_virtual_screen 121 150

# A real window on that screen, whatever driver the caller's environment names (./dev bench runs offscreen).
XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy build/mendwell >"$work/game.log" 2>&1 &
game=$!
if ! window=$(timeout 20 xdotool search --sync --name '^Mendwell$' | head -1); then
  echo "processor use while minimised: no window appeared"
  exit 1
fi
sleep "$SETTLE_SECONDS"
xdotool windowunmap "$window"
sleep 1

ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(ticks)
sleep "$MEASURE_SECONDS"
after=$(ticks)
python3 -c "print('processor use while minimised: %.2f%% of a core (goal under 1%%)' % \
  (100.0 * ($after - $before) / $(getconf CLK_TCK) / $MEASURE_SECONDS))"
