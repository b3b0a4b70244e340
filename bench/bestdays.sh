#!/usr/bin/env bash
# Times the best days of a group of twenty over 366 days against one person's critical days
# over as many days, each as a whole process, start-up and exit included:
#
#   bench/bestdays.sh [TRIVANE] [RUNS]
#
# TRIVANE defaults to build/app/trivane of this tree, RUNS to 11. Builds nothing and reads no
# settings (the members are given by name and birth date, in a configuration folder of its
# own). Each command runs once untimed, then RUNS times, the two alternating so that a change
# in the machine's load touches both; it prints the median wall-clock and CPU time of each and
# the ratio of the medians. It measures and reports; it judges nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
trivane=${1:-$here/../build/app/trivane}
runs=${2:-11}

if [[ ! -x $trivane ]]; then
    echo "bestdays.sh: no program at '$trivane' (build it first, or give its path)" >&2
    exit 2
fi
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "bestdays.sh: RUNS must be a positive whole number, not '$runs'" >&2
    exit 2
fi
if [[ ! -x /usr/bin/time ]]; then
    echo "bestdays.sh: /usr/bin/time is missing (Debian package 'time')" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

group=()
for ((i = 0; i < 20; ++i)); do
    group+=(--name "Member $i" --birth "$(printf '%04d-%02d-%02d' $((1940 + 3 * i)) $((1 + i % 12)) $((1 + (5 * i) % 28)))")
done
best=("$trivane" --best-days --from 2027-01-01 --days 366 --top 10 --format json "${group[@]}")
critical=("$trivane" --critical --from 2027-01-01 --days 366 --format json --name "Member 0"
    --birth 1940-01-01)

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# One timed run: appends "wall_ms cpu_ms" to the file named first.
run_once() {
    local samples=$1 log=$work/time.log start end
    shift
    start=$(date +%s%N)
    /usr/bin/time -v -o "$log" "$@" >/dev/null
    end=$(date +%s%N)
    awk -v wall=$(((end - start) / 1000)) '
        /User time \(seconds\)/   { cpu += $NF }
        /System time \(seconds\)/ { cpu += $NF }
        END { printf "%.1f %.0f\n", wall / 1000, cpu * 1000 }' "$log" >>"$samples"
}

"${best[@]}" >/dev/null
"${critical[@]}" >/dev/null
: >"$work/best"
: >"$work/critical"
for ((i = 0; i < runs; ++i)); do
    run_once "$work/best" "${best[@]}"
    run_once "$work/critical" "${critical[@]}"
done

echo "$trivane, median of $runs runs, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for name in best critical; do
    wall=$(cut -d' ' -f1 "$work/$name" | median)
    cpu=$(cut -d' ' -f2 "$work/$name" | median)
    printf '%-9s wall %7.1f ms   cpu %5d ms\n' "$name" "$wall" "$cpu"
    eval "${name}_wall=$wall"
done
awk -v b="$best_wall" -v c="$critical_wall" \
    'BEGIN { printf "best days for 20 people / critical days for one: %.2f of the wall time\n", b / c }'
