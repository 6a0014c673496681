#!/usr/bin/env bash
# The installed desktop program: installs the build into a temporary prefix with scripts/install,
# moves the prefix elsewhere, validates the desktop entry and the software-centre metadata, and
# starts the installed launcher by name, from outside the build, without --assets, until its
# window shows a frame and closes with status 0; without the installed tree it names where that
# belongs. scripts/uninstall then leaves each prefix as it was: a new one gone, one that held
# files of others with those files and nothing else.
# Usage: install_test.sh BUILD_DIR XTOOL
set -euo pipefail
build=$1 xtool=$2
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/xvfb.sh"
start_xvfb_with_scratch || fail "no X server"

"$scripts/install" --build-dir "$build" "$work/staged" >"$work/install.log" 2>&1 ||
  fail "scripts/install: $(cat "$work/install.log")"
mv "$work/staged" "$work/moved"  # relocated: nothing may depend on the prefix it was built for
prefix=$work/moved
id=org.volume8.volume8
for file in bin/volume8 share/volume8/index.json share/applications/$id.desktop \
  share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml \
  share/man/man1/volume8.1.gz share/doc/volume8/copyright share/doc/volume8/changelog.gz; do
  [[ -f "$prefix/$file" ]] || fail "nothing installed at $file"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
# Without a network: neither validator fetches the home page or the screenshots.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstreamcli.log" 2>&1 ||
  fail "appstreamcli: $(cat "$work/appstreamcli.log")"
if grep -E '^[EWIP]: ' "$work/appstreamcli.log"; then
  fail "appstreamcli validate --pedantic has more to say"
fi
if command -v appstream-util >/dev/null; then
  appstream-util validate --nonet "$metainfo" || fail "appstream-util validate"
fi
# The screenshots the metadata names are those the build made for the home page.
shots=$(sed -n 's|.*<image>.*/screenshots/\([^<]*\)</image>.*|\1|p' "$metainfo")
[[ $(wc -w <<<"$shots") -eq 3 ]] || fail "the metadata names the screenshots '$shots'"
for shot in $shots; do
  [[ -s "$build/app/screenshots/$shot" ]] || fail "the build made no screenshot $shot"
done
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$id.desktop")
[[ "$icon" == "$id" ]] || fail "the desktop entry names the icon '$icon'"
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")

cd "$work"
launcher=$(PATH="$prefix/bin:/usr/bin:/bin" command -v "${exec_line%% *}") ||
  fail "the desktop entry's command '$exec_line' is not in the installed bin/"
[[ "$launcher" == "$prefix/bin/volume8" ]] || fail "'$exec_line' runs $launcher"
SDL_AUDIODRIVER=dummy "$xtool" startup "$launcher" --windowed ||
  fail "the installed launcher showed no frame"
# A dock ties the window to its menu entry by the window's class, and shows the entry's icon.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
SDL_AUDIODRIVER=dummy "$launcher" --windowed 2>/dev/null &
app_pid=$!
before_cleanup() { kill "$app_pid" 2>/dev/null; }
window=$("$xtool" find "$app_pid" 15000) || fail "the installed launcher showed no window"
read -r instance class own_icon <<<"$("$xtool" class "$window")"
[[ -n "$wm_class" && "$class" == "$wm_class" ]] ||
  fail "the window's class is '$class', the desktop entry's StartupWMClass '$wm_class'"
[[ "$own_icon" == no-icon ]] || fail "the window sets an icon other than the entry's"
"$xtool" close "$window"
wait "$app_pid" || fail "the launcher ended with status $? after the close"
echo "window class $instance/$class, the desktop entry's; its icon is the entry's"

mv "$prefix/share/volume8" "$work/tree-elsewhere"
if "$launcher" --windowed 2>"$work/stderr.log"; then
  fail "the installed launcher started without its installed tree"
fi
grep -qF "$prefix/share/volume8" "$work/stderr.log" ||
  fail "without its tree the installed launcher said: $(cat "$work/stderr.log")"
# Without /proc (a chroot) SDL cannot tell the launcher's folder: it is found through PATH.
if [[ $(id -u) -eq 0 ]] && command -v unshare >/dev/null; then
  if PATH="$prefix/bin:/usr/bin:/bin" unshare --mount --fork \
    sh -c 'mount -t tmpfs none /proc && exec volume8 --windowed' 2>"$work/stderr.log"; then
    fail "without /proc the installed launcher started without its installed tree"
  fi
  grep -qF "$prefix/share/volume8" "$work/stderr.log" ||
    fail "without /proc and its tree the installed launcher said: $(cat "$work/stderr.log")"
fi
mv "$work/tree-elsewhere" "$prefix/share/volume8"
echo "installed launcher started from $prefix"

"$scripts/uninstall" "$prefix" 2>"$work/uninstall.log" ||
  fail "scripts/uninstall: $(cat "$work/uninstall.log")"
[[ ! -e "$prefix" ]] || fail "uninstall left in the new prefix: $(cd "$prefix" && find . | head)"

# A prefix in use: a menu entry of another program and an empty folder of its own stay.
shared=$work/shared
mkdir -p "$shared/share/applications" "$shared/share/man/man1"
echo "[Desktop Entry]" >"$shared/share/applications/other.desktop"
before=$(cd "$shared" && find . | sort)
"$scripts/install" --build-dir "$build" "$shared" >"$work/install.log" 2>&1 ||
  fail "scripts/install into a prefix in use: $(cat "$work/install.log")"
"$scripts/uninstall" "$shared" 2>"$work/uninstall.log" ||
  fail "scripts/uninstall: $(cat "$work/uninstall.log")"
after=$(cd "$shared" && find . | sort)
[[ "$before" == "$after" ]] ||
  fail "uninstall did not leave the prefix as it was: $(diff <(echo "$before") <(echo "$after"))"
echo "uninstalled from both prefixes"
