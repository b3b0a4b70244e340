#!/usr/bin/env bash
# The chart's files as trivane --chart writes them: the size of each format for the default
# chart and for a full one, and the peak memory of the largest picture.
#
#   bench/pictures.sh [TRIVANE]
#
# TRIVANE defaults to build/app/trivane of this tree. Builds nothing, judges nothing: it
# prints the bytes of the PNG, SVG and PDF of the default chart (30 days, three cycles, one
# person, 800 × 400) and of a full one (365 days, seven cycles, two people, 800 × 400), the
# elements of each SVG, the pages of the report's PDF, and /usr/bin/time's "Maximum resident
# set size" of an 8192 × 8192 PNG and SVG. The time of each format is picture_bench's.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
trivane=${1:-$here/../build/app/trivane}
if [[ ! -x $trivane ]]; then
    echo "pictures.sh: no program at '$trivane' (build it first, or give its path)" >&2
    exit 2
fi
if [[ ! -x /usr/bin/time ]]; then
    echo "pictures.sh: /usr/bin/time is missing (Debian package 'time')" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

person=(--name Ann --birth 1990-05-17 --now 2026-12-16T15:00)
full=(--period 365 --cycles 0,1,2,3,4,5,6 --second 1985-07-20 --second-name Bo)

# "name: N bytes" for each format, then the SVG's elements by kind.
sizes() {
    local name=$1
    shift
    for format in png svg pdf; do
        if "$trivane" --chart "$work/$name.$format" "${person[@]}" "$@" 2> /dev/null; then
            printf '%-8s %-4s %8d bytes\n' "$name" "$format" "$(stat -c %s "$work/$name.$format")"
        else
            printf '%-8s %-4s not written by this build\n' "$name" "$format"
        fi
    done
    printf '%-8s svg elements:' "$name"
    grep -o '<[a-z][a-z]*' "$work/$name.svg" | sort | uniq -c |
        awk '{ printf " %s %d", substr($2, 2), $1 }'
    echo
}

sizes default
sizes full "${full[@]}"

"$trivane" --report --format pdf --output "$work/report.pdf" "${person[@]}"
if command -v pdfinfo > /dev/null; then
    printf 'report   pdf  %8d bytes, %s page(s)\n' "$(stat -c %s "$work/report.pdf")" \
        "$(pdfinfo "$work/report.pdf" | awk '/^Pages:/ { print $2 }')"
fi

for format in png svg; do
    /usr/bin/time -f '%M' -o "$work/peak" "$trivane" --chart "$work/large.$format" \
        --size 8192x8192 "${person[@]}"
    printf '8192x8192 %-4s peak RSS %6.1f MiB, %d bytes\n' "$format" \
        "$(awk '{ print $1 / 1024 }' "$work/peak")" "$(stat -c %s "$work/large.$format")"
done
