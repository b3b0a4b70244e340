#!/usr/bin/env bash
# Every option that `trivane --help` lists has an entry of its own in the man page (a tagged
# paragraph, .TP) and is named in the README's section on the command line, so that a new
# option cannot be documented in one place and forgotten in the others; and the man page's
# list of the options each mode takes says what --help's says.
#   options_test.sh TRIVANE MANPAGE.1[.in] README.md
# Before it trusts the check, the test removes each option in turn from copies of both and
# makes sure the check then misses that option, and that one only: an option that is a
# prefix of another (--second, --second-name) is not taken for it.
set -euo pipefail

trivane=$1
manpage=$2
readme=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The options, one a line: words that begin with one or two dashes after a space, a comma,
# a bar or a bracket. Dates (YYYY-MM-DD), "colour-blind" and "-," are not options.
"$trivane" --help >"$work/help.txt"
grep -oE '(^|[ ,|[(])--?[a-z][a-z-]*' "$work/help.txt" | sed -E 's/^[^-]*//' | sort -u \
  >"$work/options"
for needed in --report --chart --best-days --second-name -h --version; do
  grep -qxF -- "$needed" "$work/options" || fail "--help lists no $needed: the options were not read"
done

# The man page's tags: the line after each .TP, with its dashes and fonts as a reader sees them.
sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$manpage" | awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' \
  >"$work/man-tags"
# The README's command-line section: from its heading to the next heading of that level.
awk '/^## / { inside = ($0 ~ /^## The command line/) } inside' "$readme" >"$work/readme-section"
[ -s "$work/readme-section" ] || fail "the README has no section '## The command line'"

# An option stands alone: not followed or preceded by a letter, a digit or another dash.
named() {
  local option=$1 file=$2
  grep -qP -- "(?<![A-Za-z0-9-])\Q$option\E(?![A-Za-z0-9-])" "$file"
}
# The options that file $1 lacks, one a line.
missing_from() {
  local option
  while read -r option; do
    named "$option" "$1" || echo "$option"
  done <"$work/options"
}

for kind in man-tags readme-section; do
  missing=$(missing_from "$work/$kind")
  [ -z "$missing" ] || fail "$kind lacks: $(echo $missing)"
done

# The check itself: each option taken out of a copy is found missing, and nothing else is.
while read -r option; do
  for kind in man-tags readme-section; do
    OPTION=$option perl -pe 's/(?<![A-Za-z0-9-])\Q$ENV{OPTION}\E(?![A-Za-z0-9-])//g' \
      "$work/$kind" >"$work/cut"
    missing=$(missing_from "$work/cut")
    expected=$( (missing_from "$work/$kind"; echo "$option") | sort -u)
    [ "$(sort -u <<<"$missing")" = "$expected" ] ||
      fail "without $option, the check of $kind misses: $(echo $missing)"
  done
done <"$work/options"

# What each mode takes, from --help's list ("The options each mode takes:", an entry a mode
# at the margin, its lines after it indented further) and from the man page's (".SS Options
# of each mode", a tagged paragraph a mode): the two must say the same. Each entry becomes
# a line "MODE OPTION...", its options sorted.
entries_options() {
  local mode rest
  while read -r entry; do
    { grep -oE -- '--[a-z][a-z-]*' <<<"$entry" || true; } | paste -sd' '
  done | while read -r mode rest; do
    [ -n "$mode" ] || continue
    echo "$mode $(tr ' ' '\n' <<<"$rest" | sort -u | paste -sd' ')"
  done | sort
}
awk '/^The options each mode takes:/ { inside = 1; next }
     inside && /^$/ { exit }
     inside && /^  --/ { if (line != "") print line; line = "" }
     inside { line = line " " $0 }
     END { if (line != "") print line }' "$work/help.txt" | entries_options >"$work/help-modes"
sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$manpage" |
  awk '/^\.SS Options of each mode/ { inside = 1; next }
       inside && /^\.S[SH]/ { exit }
       inside && /^\.TP/ { if (line != "") print line; line = ""; tagged = 1; next }
       tagged { line = line " " $0 }
       END { if (line != "") print line }' | entries_options >"$work/man-modes"
[ "$(wc -l <"$work/help-modes")" -ge 11 ] ||
  fail "--help lists what $(wc -l <"$work/help-modes") modes take, not every mode's"
diff "$work/help-modes" "$work/man-modes" >"$work/modes.diff" ||
  fail "the man page's options of each mode differ from --help's (<: --help, >: man page): $(cat "$work/modes.diff")"
# The comparison itself: an option taken from one mode's entry in the man page is seen.
sed -E '1s/ --[a-z-]+$//' "$work/man-modes" >"$work/man-modes-cut"
! diff -q "$work/help-modes" "$work/man-modes-cut" >/dev/null ||
  fail "an option taken out of the man page's first mode went unseen"

echo "$(wc -l <"$work/options") options checked"
[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
