#!/usr/bin/env bash
# The battle scene's tree at the player's first turn of stage 106 (automatic play off, so the
# turn waits with the hand dealt), read from the client's --dump-tree:
#   - every shown UI graphic (an Image, a Text or a SkeletonGraphic with a RectTransform) lies
#     under a root canvas, where the engine draws and raycasts it;
#   - every shown card of the player's hand, every shown action slot and every unit's info bar
#     lies inside the 1280 x 720 screen;
#   - every unit's figure (its on-screen rectangle, "figure=(x,y,w,h)") lies inside the screen
#     and covers no more than a quarter of a neighbour's on the same side.
# The same checks run for an arena battle, whose two sides are both heroines.
#
#     battle_canvas_test.sh CLIENT DATA_DIR CLIENT_ARGS...
set -euo pipefail
client="$1"
data="$2"
shift 2
check() {
local battle="$1" dir="$data/${1//:/_}"
shift
rm -rf "$dir"
mkdir -p "$dir"
local status=0
SDL_AUDIODRIVER=dummy "$client" --headless --battle "$battle" --seed 7 --frames 900 --dump-tree "$dir/tree.txt" \
  --data-dir "$dir" "$@" >"$dir/client.out" 2>&1 || status=$?
# 1: the frames ran out before a result, as they must while the turn waits for taps.
[ "$status" -le 1 ] || { echo "FAIL: $battle exited with $status"; cat "$dir/client.out"; return 1; }
awk -v battle="$battle" '
function indent(line) { match(line, /^ */); return RLENGTH / 2 }
{
  depth = indent($0)
  name = substr($0, depth * 2 + 1)
  # A name may hold spaces (a monster is "0 Monster[0]_0_0"): it ends at its first component.
  sub(/ \[.*/, "", name)
  inactive[depth] = (name ~ / \(inactive\)$/) || (depth > 0 && inactive[depth - 1])
  sub(/ \(inactive\)$/, "", name)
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
  if (match($0, /figure=\(-?[0-9.]+,-?[0-9.]+,[0-9.]+,[0-9.]+\)/) && name !~ /_Sub[0-9]*$/) {
    split(substr($0, RSTART + 8, RLENGTH - 9), r, ",")
    if (r[1] < 0 || r[2] < 0 || r[1] + r[3] > 1280 || r[2] + r[4] > 720) { print "FAIL: figure outside the screen: " name " " substr($0, RSTART, RLENGTH); bad = 1 }
    side = "foe"
    for (d = 0; d < depth; ++d) if (path[d] == "ValkyrieTeam") side = "ally"
    n = ++units; fx[n] = r[1]; fy[n] = r[2]; fw[n] = r[3]; fh[n] = r[4]; fside[n] = side; fname[n] = name
  }
}
END {
  # Neighbours may touch: a quarter of the smaller figure is the most one may hide of the other.
  for (i = 1; i <= units; ++i) for (j = i + 1; j <= units; ++j) {
    if (fside[i] != fside[j]) continue
    w = (fx[i] + fw[i] < fx[j] + fw[j] ? fx[i] + fw[i] : fx[j] + fw[j]) - (fx[i] > fx[j] ? fx[i] : fx[j])
    h = (fy[i] + fh[i] < fy[j] + fh[j] ? fy[i] + fh[i] : fy[j] + fh[j]) - (fy[i] > fy[j] ? fy[i] : fy[j])
    smaller = fw[i] * fh[i] < fw[j] * fh[j] ? fw[i] * fh[i] : fw[j] * fh[j]
    if (w > 0 && h > 0 && w * h > smaller / 4) { printf "FAIL: %s and %s overlap by %d of %d square pixels\n", fname[i], fname[j], w * h, smaller; bad = 1 }
  }
  if (units < 4) { printf "FAIL: %d figures shown\n", units; bad = 1 }
  if (count["cards"] < 4 || count["slots"] < 4 || count["bars"] < 4) {
    printf "FAIL: %d cards, %d slots and %d info bars shown\n", count["cards"], count["slots"], count["bars"]; bad = 1
  }
  if (!bad) printf "%s: %d cards, %d slots, %d info bars and %d figures inside the screen, the figures apart; every drawn graphic on a canvas\n", battle, count["cards"], count["slots"], count["bars"], units
  exit bad
}' "$dir/tree.txt"
}
result=0
check stage:106 "$@" || result=1
check pvp "$@" || result=1
exit $result
