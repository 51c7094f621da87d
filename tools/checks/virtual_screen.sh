# shellcheck shell=bash
# Sourced by the checks that run the real game in a window: `start_virtual_screen FIRST LAST` makes a scratch folder
# ($work), starts a virtual X screen of the game's size on the first free display from FIRST to LAST, and on exit
# stops the game (whose process the check keeps in $game) and the screen and removes the folder.
start_virtual_screen() {
  work=$(mktemp -d)
  server=""
  game=""
  trap stop_virtual_screen EXIT
  local n
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
  done
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  server=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
}

stop_virtual_screen() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
