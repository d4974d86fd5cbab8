# Sourced by the scripts that drive the built game: a private Xvfb display, a temporary HOME
# with the game's log in it, and waiting on the log. Sets root, home, log and DISPLAY; the
# game the script starts goes into $game, and both are stopped when the script ends.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
home="$(mktemp -d)"
log="$home/Documents/Velmora/Logs/Log Newest.log"
game=""

for number in $(seq 150 200); do
  [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
done
Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
session_cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true
  rm -rf "$home"
}
trap session_cleanup EXIT
export DISPLAY=":$number"
for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done

wait_for() {  # wait_for TEXT COUNT: until COUNT log lines contain TEXT (30 s at the most)
  for _ in $(seq 1 300); do
    count="$(grep -c -F "$1" "$log" 2>/dev/null || true)"
    [ "${count:-0}" -ge "$2" ] && return 0
    sleep 0.1
  done
  echo "timed out waiting for: $1" >&2
  return 1
}

# new_game_star_map: from the settled main menu, New Game and then Play, until the star map of
# the new game has settled.
new_game_star_map() {
  xdotool mousemove 927 438 click 1
  wait_for 'Finished transitioning in for Scene "New Game"' 1
  xdotool mousemove 1296 770 click 1
  wait_for 'Finished transitioning in for Scene "Navigation"' 1
}

# write_settings LINES: the settings file the next start reads: this version's header line,
# then LINES.
settings_version="$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
write_settings() {
  mkdir -p "$home/Documents/Velmora"
  printf 'Velmora Settings File  Version %s\n%s' "$settings_version" "$1" > "$home/Documents/Velmora/settings.txt"
}

# start_game: the built game with silent audio (and $preload as LD_PRELOAD, if set).
start_game() {
  HOME="$home" SDL_AUDIODRIVER=dummy LD_PRELOAD="${preload:-}" "$root/build/velmora" &
  game=$!
}
