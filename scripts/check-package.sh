#!/usr/bin/env bash
# Checks the Debian package on a fresh Debian 12: installs it with apt-get in a copy of a
# clean bookworm root, starts the game there as an ordinary player from /tmp with a new HOME
# on a display of this machine, waits for the main menu, ends it, reads its log, purges the
# package with the dependencies it brought, and checks that only the player's folder is left.
#
# Usage (as root): scripts/check-package.sh [velmora_*.deb]
#   Without an argument it packs one with scripts/package.sh first.
#   VELMORA_CHECK_ROOT: the clean root to copy (default /tmp/velmora-root; made with
#   debootstrap when missing, and never changed afterwards).
#   VELMORA_CHECK_SCREENSHOT: a PNG file to write a screenshot of the main menu to.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
base="${VELMORA_CHECK_ROOT:-/tmp/velmora-root}"
mirror="http://deb.debian.org/debian"

[ "$(id -u)" -eq 0 ] || { echo "check-package.sh: run as root (chroot, mount)" >&2; exit 2; }
for tool in debootstrap Xvfb import; do
  command -v "$tool" >/dev/null || { echo "check-package.sh: needs $tool (debootstrap, xvfb, imagemagick)" >&2; exit 2; }
done

deb="${1:-}"
[ -n "$deb" ] || deb="$(bash "$here/package.sh" | tail -n 1)"
deb="$(realpath "$deb")"

if [ ! -x "$base/usr/bin/apt-get" ]; then
  echo "== debootstrap bookworm into $base"
  debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null
fi

work="$(mktemp -d /tmp/velmora-check.XXXXXX)"
root="$work/root"
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
  for mount in tmp/.X11-unix tmp dev/pts dev proc; do
    mountpoint -q "$root/$mount" 2>/dev/null && umount "$root/$mount"
  done
  # Remove the copy only when nothing of this machine is mounted inside it any more.
  if ! findmnt -rn -o TARGET | grep -q "^$root"; then
    rm -rf "$work"
  else
    echo "check-package.sh: $root still has mounts; left in place" >&2
  fi
}
trap cleanup EXIT

inside() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
# Files and links below the system folders a package may touch, for comparing before and after.
snapshot() {
  (cd "$root" && for folder in usr etc opt var/lib/games var/games; do
    [ ! -d "$folder" ] || find "$folder" \( -type f -o -type l \)
  done | sort)
}

echo "== fresh copy of $base"
cp -a "$base" "$root"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/tmp"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The display runs on this machine; the chroot sees only its socket, so nothing of the X
# server or its libraries is installed there.
mkdir -p /tmp/.X11-unix
for number in $(seq 160 220); do
  [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
done
Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

echo "== apt-get update; a player account"
inside apt-get update >/dev/null
inside useradd --create-home player
before="$work/before.txt"
snapshot > "$before"

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
inside sh -c "cd /tmp && apt-get install -y ./$(basename "$deb")" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
inside dpkg -L velmora > "$work/files.txt"
echo "   $(inside dpkg-query -W -f='${Version} ${Installed-Size} kB' velmora), $(grep -c '^Setting up' "$work/install.log") packages set up"

echo "== velmora started from /tmp by the player, whose HOME is new"
log="$root/home/player/Documents/Velmora/Logs/Log Newest.log"
chroot --userspec=player:player "$root" env -i HOME=/home/player DISPLAY=":$number" SDL_AUDIODRIVER=dummy \
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games sh -c 'cd /tmp && exec velmora' &
game=$!
settled='Finished transitioning in for Scene "Main Menu"'
for _ in $(seq 1 600); do
  grep -qF "$settled" "$log" 2>/dev/null && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
grep -qF "$settled" "$log" 2>/dev/null || { echo "FAIL: the main menu never settled" >&2; cat "$log" >&2 || true; exit 1; }
sleep 1
[ -z "${VELMORA_CHECK_SCREENSHOT:-}" ] || import -display ":$number" -window root "$VELMORA_CHECK_SCREENSHOT"
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { echo "FAIL: the game ended with status $status" >&2; exit 1; }
[ "$(tail -n 1 "$log")" = "Reached end of program" ] || { echo "FAIL: no orderly shutdown" >&2; exit 1; }
grep -F "Found file path of program" "$log" | sed 's/^/   log: /'
echo "   log: $settled"
errors="$(grep '^ERROR:' "$log" || true)"
[ -z "$errors" ] || { echo "FAIL: errors in the log:" >&2; echo "$errors" >&2; exit 1; }
echo "   log: no ERROR line"

echo "== apt-get purge velmora; apt-get autoremove --purge"
inside apt-get purge -y velmora > "$work/remove.log" 2>&1 || { cat "$work/remove.log"; exit 1; }
inside apt-get autoremove --purge -y >> "$work/remove.log" 2>&1 || { cat "$work/remove.log"; exit 1; }
left=""
while IFS= read -r path; do
  [ "$path" = "/." ] && continue
  if [ -e "$root$path" ] || [ -L "$root$path" ]; then
    [ -d "$root$path" ] && [ ! -L "$root$path" ] && [ -n "$(inside dpkg -S "$path" 2>/dev/null)" ] && continue
    left+="$path"$'\n'
  fi
done < "$work/files.txt"
[ -z "$left" ] || { echo "FAIL: left behind by the package:" >&2; printf '%s' "$left" >&2; exit 1; }
if ! diff "$before" <(snapshot) > "$work/diff.txt"; then
  echo "FAIL: the system differs from before the install:" >&2
  cat "$work/diff.txt" >&2
  exit 1
fi
[ -d "$root/home/player/Documents/Velmora/Logs" ] || { echo "FAIL: the player's folder is gone" >&2; exit 1; }
echo "   nothing left but the player's folder: $(cd "$root/home/player" && find Documents | tr '\n' ' ')"
echo "PASS: installs, reaches the main menu and removes cleanly on a fresh Debian 12"
