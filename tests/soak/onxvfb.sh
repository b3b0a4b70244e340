#!/usr/bin/env bash
# Runs a program on an Xvfb display of its own, with a scratch home, and exits with the
# program's status, or 77 (skipped) when Xvfb is missing.
#
#   onxvfb.sh PROGRAM [ARGUMENT...]
set -euo pipefail

source "$(dirname "$0")/../e2e/desktop.sh"
require_tools Xvfb
desktop_scratch
start_xvfb
program_environment

status=0
"$@" || status=$?
exit $status
