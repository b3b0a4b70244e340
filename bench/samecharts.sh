#!/usr/bin/env bash
# Draws one set of charts with two builds of trivane and compares their pixels, so that a
# change meant to be faster can be shown to leave every pixel as it was. Files that differ
# byte for byte are compared pixel by pixel with ImageMagick's compare: a change of PNG
# compression alone changes the bytes but not the picture.
#
#   bench/samecharts.sh OLD_TRIVANE NEW_TRIVANE [WORK_DIR]
#
# Exit status 0 when all pictures match, 1 when any differs (each is named), 2 on bad usage.
set -euo pipefail

if [[ $# -lt 2 || ! -x $1 || ! -x $2 ]]; then
    echo "usage: $0 OLD_TRIVANE NEW_TRIVANE [WORK_DIR]" >&2
    exit 2
fi
if ! command -v compare > /dev/null; then
    echo "samecharts.sh: compare is missing (Debian package 'imagemagick')" >&2
    exit 2
fi
old=$1
new=$2
work=${3:-$(mktemp -d)}
mkdir -p "$work/old" "$work/new"

# Dates in titles follow the locale; one fixed locale keeps both builds alike.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen

all=0,1,2,3,4,5,6
cases=()
# Every period against every size, all cycles shown: dense and sparse day labels, month
# lines, narrow and huge pictures.
for period in 10 30 65 125 200 365; do
    for size in 50x50 120x80 800x400 1000x450 1920x1080 4000x300; do
        cases+=("--period $period --size $size --cycles $all --now 2024-06-15T12:00 --birth 1990-05-17")
    done
done
# The other switches at two sizes: black and white, a second person, combined curves, no
# cycles, one cycle, a leap day near midnight and a new year.
for period in 10 30 65 125 200 365; do
    for size in 800x400 1920x1080; do
        base="--period $period --size $size --now 2024-06-15T12:00 --birth 1990-05-17"
        cases+=("$base --cycles $all --bw")
        cases+=("$base --cycles $all --second 1985-07-20 --second-name Bo")
        cases+=("$base --cycles 0,2,4 --second 1985-07-20 --combine")
        cases+=("$base --cycles=")
        cases+=("$base --cycles 6 --name Ann")
        cases+=("--period $period --size $size --cycles $all --now 2024-02-29T23:59 --birth 1990-05-17")
        cases+=("--period $period --size $size --cycles 1,3 --now 2000-01-01T00:00 --birth 1999-12-31")
    done
done

# compare -metric AE counts differing pixels over the area both pictures share only, so the
# sizes are compared first.
same_pixels() {
    [[ $(identify -format %wx%h "$1") == $(identify -format %wx%h "$2") ]] &&
        compare -metric AE "$1" "$2" null: 2> /dev/null
}

differ=0
for i in "${!cases[@]}"; do
    # shellcheck disable=SC2086  # each case is a list of words
    "$old" --chart "$work/old/$i.png" ${cases[$i]}
    # shellcheck disable=SC2086
    "$new" --chart "$work/new/$i.png" ${cases[$i]}
    if ! cmp -s "$work/old/$i.png" "$work/new/$i.png" && ! same_pixels "$work/old/$i.png" "$work/new/$i.png"; then
        echo "differs: ${cases[$i]} ($work/old/$i.png, $work/new/$i.png)"
        differ=1
    fi
done
echo "${#cases[@]} charts compared in $work ($(du -sb "$work/old" | cut -f1) and $(du -sb "$work/new" | cut -f1) bytes)"
exit $differ
