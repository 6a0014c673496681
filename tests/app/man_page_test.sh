#!/usr/bin/env bash
# The man page and --help cannot drift apart: every option and every key that --help names is in
# the man page, every option of the man page is in --help, and the page renders without
# warnings.
# Usage: man_page_test.sh LAUNCHER MAN_PAGE.gz
set -euo pipefail
launcher=$1 page=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

help=$("$launcher" --help) || fail "--help failed"
# The page as a reader sees it: roff escapes and fonts gone.
text=$(zcat "$page" | groff -man -Tutf8 -P-cbou -ww 2>&1) || fail "groff: $text"
if grep -q "warning" <<<"$text"; then
  fail "the page renders with warnings: $(grep warning <<<"$text")"
fi

options_in() { grep -oE -- '(^|[[:space:][])--[a-z-]*' | grep -oE -- '--[a-z-]*' | sort -u; }
help_options=$(options_in <<<"$help")
page_options=$(options_in <<<"$text")
[[ -n "$help_options" ]] || fail "--help names no option"
missing=$(comm -23 <(echo "$help_options") <(echo "$page_options"))
extra=$(comm -13 <(echo "$help_options") <(echo "$page_options"))
[[ -z "$missing" ]] || fail "options in --help but not in the man page: $missing"
[[ -z "$extra" ]] || fail "options in the man page but not in --help: $extra"

keys_in() { grep -oE -- '\b(F[0-9]+|Ctrl\+[A-Z]|Escape)\b' | sort -u; }
missing=$(comm -23 <(keys_in <<<"$help") <(keys_in <<<"$text"))
[[ -z "$missing" ]] || fail "keys in --help but not in the man page: $missing"
extra=$(comm -13 <(keys_in <<<"$help") <(keys_in <<<"$text"))
[[ -z "$extra" ]] || fail "keys in the man page but not in --help: $extra"
echo "the man page names the options and keys of --help: $(echo $help_options)"
