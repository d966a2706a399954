#!/usr/bin/env bash
# The sign-out at the quit (development builds): scripts/run-offline with --auto-start guest
# and --exit-after-lobby signs in, reaches the lobby and quits; the last call in the stand-in's
# record is the sign-out, which the request queue lets finish before it goes.
#
#     run_offline_logout_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1"
build_dir="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/run-offline-logout-test.XXXXXX")"
trap 'rm -rf "$work"' EXIT

status=0
GC_BUILD_DIR="$build_dir" RUN_OFFLINE_RECORD="$work/record.json" \
  bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --exit-after-lobby --frames 3600 \
  --data-dir "$work/data" >"$work/client.log" 2>"$work/stderr.log" || status=$?

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
[ "$status" -eq 0 ] || fail "run-offline exited with $status"
if [ ! -f "$work/record.json" ]; then
  fail "no record of the stand-in"
else
  last="$(node -e '
    const calls = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8"));
    const list = Array.isArray(calls) ? calls : (calls.calls || []);
    console.log(list.length ? list[list.length - 1].path : "(none)");' "$work/record.json")"
  [ "$last" = "/user/logout" ] || fail "the record ends with $last, not /user/logout"
fi

if [ "$failed" -ne 0 ]; then
  echo "--- client log (end)"
  tail -n 40 "$work/client.log"
  echo "--- stderr"
  cat "$work/stderr.log"
fi
exit "$failed"
