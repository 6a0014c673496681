#!/usr/bin/env bash
# The Debian package that `cpack -G DEB` makes of a configured build: lintian finds no error and
# no warning in it, and the launcher in it was built with Debian's hardening (lintian's checks of
# that are only informational, so they are asked for). Skipped (77) where lintian is missing.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v lintian >/dev/null || { echo "lintian is not installed: skipped" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(echo "$work"/volume8_*.deb)
[[ -f "$deb" ]] || fail "cpack made no package: $(cat "$work/cpack.log")"
dpkg-deb -c "$deb" >"$work/contents"
for file in ./usr/bin/volume8 ./usr/share/man/man1/volume8.1.gz \
  ./usr/share/doc/volume8/copyright ./usr/share/doc/volume8/changelog.gz; do
  grep -q " $file\$" "$work/contents" || fail "the package has no $file"
done

# lintian refuses nothing for being run as root, but says so on standard error.
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>"$work/lintian.err" ||
  fail "lintian: $(cat "$work/lintian.log" "$work/lintian.err")"
if grep -E '^[EW]: |hardening-' "$work/lintian.log"; then
  fail "lintian has more to say"
fi
cat "$work/lintian.log"
echo "lintian finds no error or warning in $(basename "$deb")"
