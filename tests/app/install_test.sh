#!/usr/bin/env bash
# The installed desktop program: installs the build into a temporary prefix, moves the prefix
# elsewhere, validates the desktop entry and the software-centre metadata, and starts the
# installed launcher by name, from outside the build, without --assets, until its window shows
# a frame and closes with status 0; without the installed tree it names where that belongs.
# Usage: install_test.sh BUILD_DIR XTOOL
set -euo pipefail
build=$1 xtool=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/xvfb.sh"
start_xvfb_with_scratch || fail "no X server"

cmake --install "$build" --prefix "$work/staged" >"$work/install.log" ||
  fail "cmake --install: $(cat "$work/install.log")"
mv "$work/staged" "$work/moved"  # relocated: nothing may depend on the prefix it was built for
prefix=$work/moved
id=org.volume8.Volume8
for file in bin/volume8 share/volume8/index.json share/applications/$id.desktop \
  share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml; do
  [[ -f "$prefix/$file" ]] || fail "nothing installed at $file"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$id.desktop")
[[ "$icon" == "$id" ]] || fail "the desktop entry names the icon '$icon'"
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")

cd "$work"
launcher=$(PATH="$prefix/bin:/usr/bin:/bin" command -v "${exec_line%% *}") ||
  fail "the desktop entry's command '$exec_line' is not in the installed bin/"
[[ "$launcher" == "$prefix/bin/volume8" ]] || fail "'$exec_line' runs $launcher"
SDL_AUDIODRIVER=dummy "$xtool" startup "$launcher" --windowed ||
  fail "the installed launcher showed no frame"
mv "$prefix/share/volume8" "$work/tree-elsewhere"
if "$launcher" --windowed 2>"$work/stderr.log"; then
  fail "the installed launcher started without its installed tree"
fi
grep -qF "$prefix/share/volume8" "$work/stderr.log" ||
  fail "without its tree the installed launcher said: $(cat "$work/stderr.log")"
echo "installed launcher started from $prefix"
