#!/usr/bin/env bash
# The full soak of the monitor window: 10000 random inputs on an Xvfb display of its own,
# memory read from input 1000 on. CTest runs a short one; this is the long run.
#
#   bench/soak.sh [SOAK_BINARY] [SOAK_OPTION...]
#
# SOAK_BINARY defaults to build/tests/soak/soak; options such as --seed S or --iterations N
# go to it and win over the defaults here. Exit status is the soak's: 0 when memory held
# and the chart followed every input, 1 when not, 77 when Xvfb is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
binary=${1:-$here/../build/tests/soak/soak}
shift || true
if [ ! -x "$binary" ]; then
  echo "no soak program at $binary: build the target 'soak' first" >&2
  exit 2
fi

start=$SECONDS
status=0
"$here/../tests/soak/onxvfb.sh" "$binary" --iterations 10000 --baseline 1000 "$@" || status=$?
echo "took $((SECONDS - start)) s"
exit $status
