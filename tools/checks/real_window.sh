#!/usr/bin/env bash
# The real game in a real window under a virtual X screen, driven by a mouse: the title, the town map, the entrance
# hall, the paramedic by the vending machine dragged across the hall, the window closed as a desktop closes it, the
# game started again, and the paramedic where they were left. Run from the repository's top folder after a build;
# skips itself without Xvfb, xdotool or ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../.."

for tool in Xvfb xdotool import compare; do
  if ! command -v "$tool" >/dev/null; then echo "real-window check skipped: no $tool"; exit 0; fi
done
[ -x build/close_window ] || { echo "real-window check skipped: no build/close_window"; exit 0; }

source tools/checks/virtual_screen.sh
start_virtual_screen 91 120

# On failure the pictures stay in build/real_window/ for a look.
fail() {
  echo "real-window check failed: $*" >&2
  [ -f "$work/game.log" ] && tail -20 "$work/game.log" >&2
  mkdir -p build/real_window && cp "$work"/*.png build/real_window/ 2>/dev/null || true
  exit 1
}

start_game() {
  XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy build/mendwell >>"$work/game.log" 2>&1 &
  game=$!
  window=$(timeout 20 xdotool search --sync --name '^Mendwell$' | head -1) || fail "no window appeared"
  settle $TITLE_MOTION  # the curtain lifts from the title
}
click() { xdotool mousemove "$1" "$2" click 1; }
shot() { import -window root "$work/$1.png"; }
# Pixels that differ by more than a tenth between two pictures, within one box (WxH+X+Y).
differ() { compare -metric AE -fuzz 10% -extract "$3" "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1 || true; }
# Waits until the screen has stood still for a second and a half, but for what moves on it all the time (the title
# breathes, cars drive on the town map): no curtain fading, no screen sliding, which change most of the picture. The
# argument is how many pixels may change in half a second.
settle() {
  local calm=0
  shot settling
  for _ in $(seq 80); do
    sleep 0.5
    mv "$work/settling.png" "$work/settled.png"
    shot settling
    if [ "$(differ settled settling 1280x720+0+0)" -lt "$1" ]; then calm=$((calm + 1)); else calm=0; fi
    [ "$calm" -ge 3 ] && return 0
  done
  fail "the screen never stood still"
}
TITLE_MOTION=150000
TOWN_MOTION=30000
PLACE_MOTION=30000

open_entrance() {
  click 760 527  # the title's start button
  settle $TOWN_MOTION
  click 400 545  # the entrance floor of the town map
  settle $PLACE_MOTION
}

START_BOX=110x220+1025+470  # where the paramedic stands at first
END_BOX=150x240+585+450     # where they are dragged to

start_game
open_entrance
shot before
xdotool mousemove 1080 600 mousedown 1
for i in $(seq 20); do xdotool mousemove $((1080 - i * 20)) $((600 + i)); sleep 0.03; done
sleep 0.3
xdotool mouseup 1
settle $PLACE_MOTION
shot dragged
for box in $START_BOX $END_BOX; do
  [ "$(differ before dragged "$box")" -gt 2000 ] || fail "the drag did not move the paramedic ($box)"
done

build/close_window "$window" || fail "the window could not be asked to close"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the game did not end when its window was closed"
wait "$game" || fail "the game ended with an error when its window was closed"
game=""

start_game
open_entrance
shot again
for box in $START_BOX $END_BOX; do
  [ "$(differ dragged again "$box")" -lt 800 ] || fail "after a restart the paramedic is not where they were left ($box)"
done
echo "The game kept a dragged character over a closed window and a restart, in a real window."
