#!/usr/bin/env bash
# The battle scene's tree at the player's first turn of stage 106 (automatic play off, so the
# turn waits with the hand dealt), read from the client's --dump-tree:
#   - every shown UI graphic (an Image, a Text or a SkeletonGraphic with a RectTransform) lies
#     under a root canvas, where the engine draws and raycasts it;
#   - every shown card of the player's hand, every shown action slot and every unit's info bar
#     lies inside the 1280 x 720 screen.
#
#     battle_canvas_test.sh CLIENT DATA_DIR CLIENT_ARGS...
set -euo pipefail
client="$1"
data="$2"
shift 2
rm -rf "$data"
mkdir -p "$data"
status=0
SDL_AUDIODRIVER=dummy "$client" --headless --battle stage:106 --seed 7 --frames 900 --dump-tree "$data/tree.txt" \
  --data-dir "$data" "$@" >"$data/client.out" 2>&1 || status=$?
# 1: the frames ran out before a result, as they must while the turn waits for taps.
[ "$status" -le 1 ] || { echo "FAIL: the battle exited with $status"; cat "$data/client.out"; exit 1; }
awk '
function indent(line) { match(line, /^ */); return RLENGTH / 2 }
{
  depth = indent($0)
  name = substr($0, depth * 2 + 1)
  sub(/ .*/, "", name)
  inactive[depth] = ($0 ~ /^ *[^ []+ \(inactive\)/) || (depth > 0 && inactive[depth - 1])
  canvas[depth] = ($0 ~ /\[Canvas: /) || (depth > 0 && canvas[depth - 1])
  path[depth] = name
  if (inactive[depth]) next
  if ($0 ~ /\[RectTransform: / && $0 ~ /\[(Image|Text|SkeletonGraphic): / && !canvas[depth]) {
    print "FAIL: drawn outside every canvas: " $0; bad = 1
  }
  inHand = 0; inSlots = 0
  for (d = 0; d < depth; ++d) {
    if (path[d] == "UIBattleCardController_Ally") inHand = 1
    if (path[d] == "UIBattleCardSlotController_Valkyrie") inSlots = 1
  }
  checked = (inHand && name ~ /^Card[0-9]+$/) || (inSlots && name ~ /^Slot_[0-9]+$/) || name ~ /^InfoBar[0-9]+$/
  if (checked) {
    if (!match($0, /rect=\(-?[0-9.]+,-?[0-9.]+,[0-9.]+,[0-9.]+\)/)) { print "FAIL: no rectangle: " $0; bad = 1; next }
    split(substr($0, RSTART + 6, RLENGTH - 7), r, ",")
    if (r[1] < 0 || r[2] < 0 || r[1] + r[3] > 1280 || r[2] + r[4] > 720) { print "FAIL: outside the screen: " $0; bad = 1 }
    count[name ~ /^Card/ ? "cards" : name ~ /^Slot/ ? "slots" : "bars"]++
  }
}
END {
  if (count["cards"] < 4 || count["slots"] < 4 || count["bars"] < 4) {
    printf "FAIL: %d cards, %d slots and %d info bars shown\n", count["cards"], count["slots"], count["bars"]; bad = 1
  }
  if (!bad) printf "%d cards, %d slots and %d info bars inside the screen; every drawn graphic on a canvas\n", count["cards"], count["slots"], count["bars"]
  exit bad
}' "$data/tree.txt"
