#!/usr/bin/env bash
# Runs a command on an Xvfb of its own and returns its status.
#
#   bash tests/under_xvfb.sh SCREEN_WxH COMMAND [ARG...]
set -u
source "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tools/xsession.sh"
screen=$1
shift
log=$(mktemp)
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -f "$log"' EXIT
if ! start_xvfb "$screen" "$log"; then
  echo "Xvfb did not start: $(tail -n 3 "$log")"
  exit 1
fi
"$@"
