#!/usr/bin/env bash
# The offline run end to end: scripts/run-offline starts the stand-in game server and runs the
# headless client against it; the client asks for the server settings, reads the reply, plays
# the logo and loads the lobby scene, and the stand-in's record holds the settings request with
# the five protocol headers.
#
#     run_offline_test.sh SOURCE_DIR BUILD_DIR DEV_TOOLS(0|1)
set -euo pipefail
source_dir="$1"
build_dir="$2"
dev_tools="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/run-offline-test.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The 600 frames take ten seconds on the wall clock; should a very busy machine still let them
# pass before the settings reply arrives, the run is tried again, at most twice; a reply that
# never comes fails all three.
for attempt in 1 2 3; do
  status=0
  GC_BUILD_DIR="$build_dir" RUN_OFFLINE_RECORD="$work/record.json" \
    bash "$source_dir/scripts/run-offline" --headless --frames 600 >"$work/client.log" 2>"$work/stderr.log" ||
    status=$?
  if [ "$status" -ne 0 ] || grep -qF "[RES][Setting] {" "$work/client.log"; then
    break
  fi
  echo "attempt $attempt: the 600 frames passed before the settings reply arrived"
done

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
[ "$status" -eq 0 ] || fail "run-offline exited with $status"
expect_line() { # a fixed text that some line of the client's log holds
  grep -qF -- "$1" "$work/client.log" || fail "the client's log has no line with: $1"
}
expect_line "[REQ] [Get][Setting] /setting"
expect_line "[RES][Setting] {"
expect_line "UILogo: direction end"
# The scene switcher names each scene it loaded in development builds.
if [ "$dev_tools" = "1" ]; then
  grep -qP '\tLOG\tLobbyScene$' "$work/client.log" || fail "the client's log does not say the lobby scene loaded"
fi
# A server was chosen: no request goes to an empty address, and the settings reply is read.
if grep -qF "URL NULL" "$work/client.log"; then fail "a request went out with no server chosen"; fi
if grep -qP '\tERROR\t' "$work/client.log"; then fail "the client logged an error"; fi

if [ -f "$work/record.json" ]; then
  node - "$work/record.json" <<'JS' || failed=1
const calls = JSON.parse(require('fs').readFileSync(process.argv[2], 'utf8'));
const setting = calls.find((c) => c.path === '/setting');
const problems = [];
if (!setting) problems.push('no /setting call in the record');
else {
  if (setting.method !== 'GET') problems.push('method ' + setting.method);
  if (setting.body !== '') problems.push('a body was sent');
  const qv = setting.headers.filter(([name]) => name.startsWith('X-QV-'));
  const names = qv.map(([name]) => name).join(',');
  if (names !== 'X-QV-id,X-QV-credential,X-QV-channel,X-QV-version,X-QV-os') problems.push('headers ' + names);
  const value = Object.fromEntries(qv);
  if (value['X-QV-channel'] !== 'google') problems.push('channel ' + value['X-QV-channel']);
  if (value['X-QV-version'] !== '101023000') problems.push('version ' + value['X-QV-version']);
  if (!value['X-QV-os']) problems.push('no os text');
  if (setting.headers.some(([name]) => name === 'Content-Type')) problems.push('Content-Type without a body');
}
for (const p of problems) console.log('FAIL: the stand-in record: ' + p);
process.exit(problems.length ? 1 : 0);
JS
else
  fail "run-offline saved no stand-in record"
fi

if [ "$failed" -ne 0 ]; then
  echo "--- client log"; cat "$work/client.log"
  echo "--- stderr"; cat "$work/stderr.log"
  exit 1
fi
echo "run-offline: settings request, reply, logo end and lobby scene seen; record holds the five headers"
