#pragma once
// Keeps the floating info bars of units that stand close together from covering each other.

#include <vector>

#include "engine/Math.h"

namespace InfoBarStack
{

/// The floating bar's layout around its pivot (the unit's head point), in UI units, y upwards:
/// the health bar centred on the head with the level at its left, the awakening gauge's points
/// centred under it, the condition icons and the monster's card preview above it.
inline constexpr float BarWidth = 60.0f;
inline constexpr float BarHeight = 7.0f;
inline constexpr engine::Vector2 LevelSize{18.0f, 10.0f};
inline constexpr float LevelX = -BarWidth / 2.0f - 1.0f - LevelSize.x / 2.0f;
inline constexpr float GaugeY = -8.0f;
inline constexpr engine::Vector2 GaugePointSize{5.0f, 3.0f};
inline constexpr float GaugePointStep = 6.0f;
inline constexpr float ConditionY = 14.0f;
inline constexpr engine::Vector2 PreviewCardSize{16.0f, 22.0f};
inline constexpr float PreviewCardStep = 18.0f;

/// The rectangle a bar covers around its pivot: the level, the health bar and the gauge, the
/// first row of condition icons and the card preview. Parts above the first row show only
/// while more conditions than one row holds are on.
struct Footprint
{
    float left = LevelX - LevelSize.x / 2.0f;
    float right = BarWidth / 2.0f + 1.0f;
    float bottom = GaugeY - GaugePointSize.y / 2.0f - 0.5f;
    float top = ConditionY + PreviewCardSize.y / 2.0f + 1.0f;
};

/// The space kept between two stacked bars.
inline constexpr float Gap = 2.0f;

/// A rectangle on the screen, y upwards.
struct Box
{
    float left, right, bottom, top;
};

/// How far up `box` goes so that it covers none of `taken` (kept `gap` apart): each pass lifts
/// it just over the highest box it still covers, so it leaves its place only as far as the
/// others make it. Zero when it covers nothing.
float LiftClear(Box box, const std::vector<Box>& taken, float gap = Gap);

/// How far up each bar at `heads` (screen points of the units' heads, in UI units, y
/// upwards) moves so that no two footprints overlap: the bars are taken from left to right
/// (ties in the given order), each at its head unless it would cover a bar placed before it,
/// then just above the highest such bar, again until nothing is covered. So a bar leaves its
/// head only as far as its neighbours make it, and the same heads give the same lifts.
std::vector<float> Lifts(const std::vector<engine::Vector2>& heads, const Footprint& footprint = {});

} // namespace InfoBarStack
