#!/usr/bin/env bash
# The first run end to end (development builds): scripts/run-offline with --auto-start guest
# and --exit-after-lobby on a fresh data folder goes from the logo through the content
# download, the table archive, the title, the terms and the guest sign-in to the lobby; run
# again on the same folder it needs only the title touch.
#
#     run_offline_boot_e2e_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$1"
build_dir="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/run-offline-boot-e2e.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

run() {
  local name="$1"
  local status=0
  GC_BUILD_DIR="$build_dir" bash "$source_dir/scripts/run-offline" --standin-demo-account --headless --auto-start guest --exit-after-lobby \
    --frames 3600 --data-dir "$work/data" >"$work/$name.log" 2>"$work/$name.err" || status=$?
  [ "$status" -eq 0 ] || fail "$name: run-offline exited with $status"
}

# The lines of `log` that match each pattern, in this order.
in_order() {
  local log="$1"
  shift
  local line=0
  for pattern in "$@"; do
    local found
    found="$(tail -n +"$((line + 1))" "$log" | grep -n -m1 -F -- "$pattern" | cut -d: -f1 || true)"
    if [ -z "$found" ]; then
      fail "$(basename "$log"): no \"$pattern\" after line $line"
      return
    fi
    line=$((line + found))
  done
}

chain=("[Login]" "[Heroes]" "[StageInfo]" "[Achievements]" "[Notices]" "[UserAttendances]" "[GameEvents]"
  "[GetVaults]" "[EventMissions]" "[GameContens]")
requests=()
for id in "${chain[@]}"; do requests+=("$id /"); done

run first
in_order "$work/first.log" "[REQ] [Get][Setting]" "files to download" "UIContentsDownload: downloaded" \
  "TableDownloadController: table archive" "UIIntro: title shown" "UITermsOfService: terms agreed" \
  "UISingIn: guest sign-in" "[REQ] [Post][Guest]" "${requests[@]}" "UIDirection_Intro: UILobby_01" \
  "ExitAfterLobby: UILobby_01 set"

# The title saves the options when the login ends: the signed-in player's record, with the
# first-run values of a desktop (no API level, so the native resolution).
option="$(python3 - "$work/data/prefs.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = db.execute("SELECT Key, Value FROM Preferences WHERE Key LIKE '%Option_v3'").fetchall()
print("\n".join(f"{key}={value}" for key, value in rows))
PY
)" || fail "the preferences could not be read"
case "$option" in
  kqml_v6*) fail "the options record was stored for the device, not the player: $option" ;;
  *'={"PlaySpeed":"High","ResoulutionQuality":"High",'*'"Language":"EN"}') ;;
  *) fail "no options record of the player in the preferences: $option" ;;
esac

run second
in_order "$work/second.log" "UIIntro: title shown" "AutoStart: pressing UIIntroTouchToStartButton" \
  "${requests[@]}" "ExitAfterLobby: UILobby_01 set"
for once in "UITermsOfService: terms agreed" "UISingIn: guest sign-in" "AutoStart: pressing UISingIn"; do
  if grep -qF -- "$once" "$work/second.log"; then fail "second run: \"$once\" again"; fi
done

for name in first second; do
  if grep -qP '\tERROR\t' "$work/$name.log"; then fail "$name: the client logged an error"; fi
done

if [ "$failed" -ne 0 ]; then
  for name in first second; do
    echo "--- $name log"
    cat "$work/$name.log"
    echo "--- $name stderr"
    cat "$work/$name.err"
  done
fi
exit "$failed"
