#!/usr/bin/env bash
# Times trivane's headless commands as whole processes, start-up and exit included:
#
#   bench/cli.sh [TRIVANE] [RUNS]
#
# TRIVANE defaults to build/app/trivane of this tree, RUNS to 11. Builds nothing. Each
# command runs once untimed (to warm the file cache), then RUNS times; the script prints the
# median wall-clock and CPU time and the median and largest peak resident set size
# (/usr/bin/time's "Maximum resident set size"). It measures and reports; it judges nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
trivane=${1:-$here/../build/app/trivane}
runs=${2:-11}

if [[ ! -x $trivane ]]; then
    echo "cli.sh: no program at '$trivane' (build it first, or give its path)" >&2
    exit 2
fi
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "cli.sh: RUNS must be a positive whole number, not '$runs'" >&2
    exit 2
fi
if [[ ! -x /usr/bin/time ]]; then
    echo "cli.sh: /usr/bin/time is missing (Debian package 'time')" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The middle value of numbers given one a line; the lower middle for an even count.
median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# One timed run: appends "wall_ms cpu_ms peak_kib" to $work/samples.
run_once() {
    local log=$work/time.log start end
    start=$(date +%s%N)
    /usr/bin/time -v -o "$log" "$@" >/dev/null
    end=$(date +%s%N)
    awk -v wall=$(((end - start) / 1000)) '
        /User time \(seconds\)/          { cpu += $NF }
        /System time \(seconds\)/        { cpu += $NF }
        /Maximum resident set size/      { peak = $NF }
        END { printf "%.1f %.0f %d\n", wall / 1000, cpu * 1000, peak }' "$log" >>"$work/samples"
}

measure() {
    local name=$1
    shift
    : >"$work/samples"
    "$@" >/dev/null
    for ((i = 0; i < runs; ++i)); do
        run_once "$@"
    done
    local wall cpu peak largest
    wall=$(cut -d' ' -f1 "$work/samples" | median)
    cpu=$(cut -d' ' -f2 "$work/samples" | median)
    peak=$(cut -d' ' -f3 "$work/samples" | median)
    largest=$(cut -d' ' -f3 "$work/samples" | sort -n | tail -1)
    awk -v name="$name" -v wall="$wall" -v cpu="$cpu" -v peak="$peak" -v largest="$largest" \
        'BEGIN { printf "%-8s wall %7.1f ms   cpu %5d ms   peak RSS %6.1f MiB (largest %.1f MiB)\n",
                 name, wall, cpu, peak / 1024, largest / 1024 }' 
}

echo "$trivane, median of $runs runs, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
measure chart "$trivane" --chart "$work/chart.png" --period 365 --cycles 0,1,2,3,4,5,6 \
    --size 1000x450
measure report "$trivane" --report --output "$work/report.html"
measure json "$trivane" --report --format json --output "$work/report.json"
measure pdf "$trivane" --report --format pdf --output "$work/report.pdf"
measure svg "$trivane" --chart "$work/chart.svg" --period 365 --cycles 0,1,2,3,4,5,6 \
    --size 1000x450
# Ten years of critical days as a calendar file: the longest list the command line makes.
measure ics "$trivane" --critical --days 3660 --format ics --birth 1990-05-17 \
    --from 2026-01-01 --output "$work/critical.ics"
