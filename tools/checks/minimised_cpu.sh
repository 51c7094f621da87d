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

work=$(mktemp -d)
server=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 121 150); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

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
