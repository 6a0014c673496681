#!/usr/bin/env bash
# The Debian package on a fresh Debian 12: makes it with cpack, installs it with apt into a
# minimal bootstrap of bookworm (kept in CHROOT_DIR for the next run), starts the launcher there
# by name (without /proc) under an Xvfb until it shows a frame, and removes it again, leaving
# none of its files.
# Usage (as root, with Debian's package mirror reachable): tests/app/deb_check.sh BUILD_DIR [CHROOT_DIR]
# (slow and online: a check to run by hand, not a CTest test.)
set -euo pipefail
build=$(realpath "${1:?usage: deb_check.sh BUILD_DIR [CHROOT_DIR]}")
root=$(realpath -m "${2:-$build/debian12}")
xtool=$build/tests/app/app_xtool
fail() { echo "FAIL: $*" >&2; exit 1; }
in_root() { chroot "$root" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }
# The X server's socket is mounted inside while the launcher runs.
before_cleanup() { if mountpoint -q "$root/tmp/.X11-unix"; then umount "$root/tmp/.X11-unix"; fi; }
source "$(dirname "$0")/xvfb.sh"
start_xvfb_with_scratch || fail "no X server"

(cd "$build" && rm -f volume8_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/volume8_*.deb)
if [[ ! -x "$root/usr/bin/apt-get" ]]; then
  debootstrap --variant=minbase bookworm "$root" >"$build/debootstrap.log" ||
    fail "debootstrap (see $build/debootstrap.log)"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/volume8.deb"

in_root apt-get update -qq
in_root apt-get install -y -qq --no-install-recommends /tmp/volume8.deb >/dev/null ||
  fail "apt could not install the package"
in_root volume8 --version || fail "the installed launcher does not start"
in_root test -f /usr/share/volume8/index.json || fail "no asset tree in /usr/share/volume8"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
SDL_AUDIODRIVER=dummy "$xtool" startup "$(command -v chroot)" "$root" volume8 --windowed ||
  fail "the installed launcher showed no frame"
umount "$root/tmp/.X11-unix"
files=$(in_root dpkg -L volume8 | grep -v '^/usr$\|^/usr/share$\|^/usr/bin$\|^/\.$')

in_root apt-get remove --purge -y -qq volume8 >/dev/null || fail "apt could not remove it"
in_root dpkg -s volume8 >/dev/null 2>&1 && fail "volume8 is still installed"
left=0
while read -r f; do
  if [[ -e "$root$f" && ! -d "$root$f" ]]; then
    echo "left behind: $f" >&2
    left=1
  fi
done <<<"$files"
[[ -d "$root/usr/share/volume8" ]] && fail "/usr/share/volume8 is left behind"
[[ $left -eq 0 ]] || fail "files left behind"
echo "installed, started and removed cleanly on a fresh Debian 12"
