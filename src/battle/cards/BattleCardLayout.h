#pragma once
// Where the hands and the action-slot bars stand on the battle's 1280 × 720 card canvas: the
// one table of the card layout. UI units, y upwards from the screen's bottom edge; the canvas
// scaler fits the reference screen to the window.

#include "engine/Math.h"

namespace BattleCardLayout
{

/// The reference screen of the card canvas, and its drawing order: with the battle HUD, under
/// the window stack's canvas (order 0), so that popups cover the cards and take touches first.
inline constexpr float ScreenWidth = 1280.0f;
inline constexpr float ScreenHeight = 720.0f;
inline constexpr int CanvasSortingOrder = -1;

/// The skill card widget.
inline constexpr float CardWidth = 90.0f;
inline constexpr float CardHeight = 120.0f;

/// The player's hand: a row along the bottom edge whose centre line lies `HandCentreY` above
/// it. The hand's own slot positions (x = 315 − 90·i around the screen's centre) give the row;
/// a dealt card flies in from `HandReadyBeginX`, the right end of the row, so it never crosses
/// the battlefield.
inline constexpr float HandMargin = 12.0f;
inline constexpr float HandCentreY = HandMargin + CardHeight / 2.0f;
inline constexpr float HandReadyBeginX = 560.0f;

/// The player's slot bar: eight slots `SlotSpace` apart, slot 0 rightmost, in a window whose
/// bottom edge stands `SlotBarBottomY` above the screen's bottom, just over the hand and under
/// the figures' feet (the screen's centre line). While the team plays, the bar shrinks to
/// `SlotBarPlayScale` about the same bottom edge.
inline constexpr int SlotCount = 8;
inline constexpr float SlotSpace = 100.0f;
inline constexpr float SlotBarHeight = 130.0f;
inline constexpr float SlotBarBottomY = HandCentreY + CardHeight / 2.0f + 12.0f;
inline constexpr float SlotBarPlayScale = 0.8f;

/// The arena opponent's hand and slot bar, shown face up at `OpponentScale` in the upper left
/// (an arena battle has no phase or loot counter there): the hand's row centred at
/// `OpponentHandCentre`, the bar's window under it with its bottom edge's centre at
/// `OpponentBarBottomCentre`.
inline constexpr float OpponentScale = 0.5f;
inline constexpr engine::Vector2 OpponentHandCentre{220.0f, 720.0f - 50.0f};
inline constexpr engine::Vector2 OpponentBarBottomCentre{220.0f, 720.0f - 100.0f - 75.0f};

/// The monsters' hand is dealt face down and never shown: its row lies above the top edge,
/// out of sight. The cards the monsters place show over their heads (the monster slot bar).
inline constexpr float MonsterHandCentreY = 720.0f + CardHeight;

} // namespace BattleCardLayout
