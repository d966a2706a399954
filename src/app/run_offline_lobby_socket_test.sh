#!/usr/bin/env bash
# The lobby socket offline (development builds): scripts/run-offline with --auto-start guest
# until the lobby; after the login chain the client takes its socket token, connects to the
# stand-in's "/lobby/" over verified TLS and signs in to the guild channel.
#
#     run_offline_lobby_socket_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1"
build_dir="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/run-offline-lobby-test.XXXXXX")"
trap 'rm -rf "$work"' EXIT

status=0
GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --exit-after-lobby \
  --frames 3600 --data-dir "$work/data" >"$work/client.log" 2>"$work/stderr.log" || status=$?

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
[ "$status" -eq 0 ] || fail "run-offline exited with $status"
grep -qF "Looby server connected!" "$work/client.log" || fail "the lobby socket did not connect"
grep -qF "[REQ] [SOCKET.IO][LogIn] guild/signin" "$work/client.log" || fail "no guild sign-in was sent"
grep -qF "[RES][SOCKET.IO][LogIn] [0" "$work/client.log" || fail "the guild sign-in was not acknowledged"
if grep -qF "Looby server Error" "$work/client.log"; then fail "the lobby socket reported an error"; fi
if grep -qP '\tERROR\t' "$work/client.log"; then fail "the client logged an error"; fi

if [ "$failed" -ne 0 ]; then
  echo "--- client log"
  cat "$work/client.log"
  echo "--- stderr"
  cat "$work/stderr.log"
fi
exit "$failed"
