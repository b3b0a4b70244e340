#!/usr/bin/env bash
# Runs each fuzz target over a scratch copy of its seed corpus with its dictionary, as
# many at a time as there are cores, and fails when any of them finds something. Inputs
# that fail are kept in BUILD_DIR/fuzz-findings, the logs in BUILD_DIR/fuzz-TARGET.log;
# nothing is written into the repository.
#
#   fuzz/run.sh BUILD_DIR [LIBFUZZER_OPTION...]     default: -max_total_time=60
#   FUZZ_JOBS=1 fuzz/run.sh ...                      one target at a time
#   FUZZ_TARGETS="udarray udpanel" fuzz/run.sh ...   only these targets
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [LIBFUZZER_OPTION...]" >&2; exit 2; }
build=$(cd "$1" && pwd)
shift
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-max_total_time=60)
read -r -a targets <<< "${FUZZ_TARGETS:-ulang udarray udpanel ucommandline uinifile uvcard ulinkmessage udbusservice ushowrequest}"
jobs=${FUZZ_JOBS:-$(nproc)}

findings="$build/fuzz-findings"
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every line of a language file costs the translator a fresh read buffer, so long inputs
# are slow to fuzz while a kilobyte already holds sections, entries and every line form.
target_options() {
  case $1 in
    ulang) echo -max_len=1024 ;;
  esac
}

# The translator target writes every input to a scratch file; on disk that I/O took more
# than half its time, on a memory file system it costs next to nothing.
target_tmpdir() {
  if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    echo /dev/shm
  else
    echo "${TMPDIR:-/tmp}"
  fi
}

run_target() {
  local target=$1
  mkdir -p "$scratch/$target"
  cp -R "$here/corpus/$target/." "$scratch/$target/"
  # shellcheck disable=SC2046
  TMPDIR=$(target_tmpdir) "$build/fuzz/${target}_fuzz" -dict="$here/$target.dict" -rss_limit_mb=2048 -timeout=25 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" $(target_options "$target") \
    "${options[@]}" "$scratch/$target" > "$build/fuzz-$target.log" 2>&1
}

# One line per target from libFuzzer's final statistics.
summarise() {
  local target=$1 log="$build/fuzz-$1.log"
  local runs rate rss
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  echo "fuzz $target: ${runs:-?} runs, ${rate:-?} exec/s, peak RSS ${rss:-?} MB"
}

failed=0
pids=()
names=()
wait_oldest() {
  local target=${names[0]}
  if wait "${pids[0]}"; then
    summarise "$target"
  else
    failed=1
    echo "fuzz $target: FINDING (inputs in $findings, log follows)" >&2
    tail -n 60 "$build/fuzz-$target.log" >&2
  fi
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
}

for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
  names+=("$target")
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait_oldest
  fi
done
while [ ${#pids[@]} -gt 0 ]; do
  wait_oldest
done
exit "$failed"
