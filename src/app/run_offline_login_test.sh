#!/usr/bin/env bash
# The offline sign-in end to end (development builds): scripts/run-offline with --auto-start
# guest; the client signs in as a guest when the logo ends and runs the whole login chain
# against the stand-in game server, each request after the previous reply, and the
# analytics file of its data folder records the login progression.
#
#     run_offline_login_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1"
build_dir="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/run-offline-login-test.XXXXXX")"
trap 'rm -rf "$work"' EXIT

status=0
GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --frames 1200 \
  --data-dir "$work/data" >"$work/client.log" 2>"$work/stderr.log" || status=$?

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
[ "$status" -eq 0 ] || fail "run-offline exited with $status"

# The server traffic in order: every request of the chain, each answered before the next. The
# content download window's own settings request, sent when the lobby opens, is left out.
expected="REQ Setting
RES Setting
REQ Guest
RES Guest
REQ Login
RES Login
REQ Heroes
RES Heroes
REQ StageInfo
RES StageInfo
REQ Achievements
RES Achievements
REQ Notices
RES Notices
REQ UserAttendances
RES UserAttendances
REQ GameEvents
RES GameEvents
REQ GetVaults
RES GetVaults
REQ EventMissions
RES EventMissions
REQ GameContens
RES GameContens"
actual="$(grep -oP '\[(REQ)\] \[[A-Za-z]+\]\[\K[A-Za-z]+|\[RES\]\[\K[A-Za-z]+' "$work/client.log" |
  paste -d' ' <(grep -oP '\[(REQ|RES)\]' "$work/client.log" | tr -d '[]') - |
  awk '/ Setting$/ { if (++settings > 2) next } { print }' | head -24)"
[ "$actual" = "$expected" ] || fail "the server traffic was:
$actual"
if grep -qP '\tERROR\t' "$work/client.log"; then fail "the client logged an error"; fi

analytics="$work/data/analytics.jsonl"
if [ ! -f "$analytics" ]; then
  fail "no analytics.jsonl in the data folder"
else
  grep -qF '{"kind":"Progression","status":"Start","names":["Login"]' "$analytics" || fail "no login start in $analytics"
  grep -qF '{"kind":"UserId","status":"","names":["' "$analytics" || fail "no user id in $analytics"
  grep -qF '{"kind":"Progression","status":"Complete","names":["Login"]' "$analytics" || fail "no login end in $analytics"
fi

if [ "$failed" -ne 0 ]; then
  echo "--- client log"
  cat "$work/client.log"
  echo "--- stderr"
  cat "$work/stderr.log"
fi
exit "$failed"
