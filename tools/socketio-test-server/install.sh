#!/usr/bin/env bash
# Installs the socket.io peer of the lobby socket tests into a build folder, once per lock
# file: copies the package files and the server script, runs `npm ci` there, and writes the
# outcome to DEST/status ("ok", or the reason the tests skip). Never fails: a machine without
# node or npm, or without the registry, skips the peer's tests instead.
#
#     install.sh SOURCE_DIR DEST_DIR
set -uo pipefail
src="$(cd "$1" && pwd)"
mkdir -p "$2"
dest="$(cd "$2" && pwd)"
mkdir -p "$dest"
status() { echo "$1" >"$dest/status"; echo "socketio-test-server: $1"; exit 0; }

if ! command -v node >/dev/null 2>&1; then status "node is not installed"; fi
if ! command -v npm >/dev/null 2>&1; then status "npm is not installed"; fi
cp "$src/package.json" "$src/package-lock.json" "$src/server.js" "$dest/" || status "cannot copy the package files"
if [ -f "$dest/installed.lock" ] && cmp -s "$dest/installed.lock" "$src/package-lock.json" &&
  [ -d "$dest/node_modules/socket.io" ]; then
  status "ok"
fi
rm -f "$dest/installed.lock"
if ! (cd "$dest" && npm ci --no-audit --no-fund --ignore-scripts >"$dest/npm-ci.log" 2>&1); then
  status "npm ci failed (see $dest/npm-ci.log)"
fi
cp "$src/package-lock.json" "$dest/installed.lock"
status "ok"
