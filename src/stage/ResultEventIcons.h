#pragma once
// The game event icons of the stage and maze result screens, by icon index (the index each
// screen's event map gives an event type). Only names: the content build puts these sprites
// into the icon bundle.

#include <array>
#include <string_view>

namespace battle_result
{

/// Sprite names of the icon bundle, by icon index; an empty name is an index no event uses.
inline constexpr std::array<std::string_view, 8> EventIconNames = {
    "icon_event_heart_reduce",  // stamina discount
    "icon_event_stage_gold",    // more gold from stages
    "icon_event_stage_item",    // more items from stages
    "",                         // not used
    "icon_event_heart_reduce_tower",
    "icon_event_discount_gacha",
    "icon_event_normal_exp",    // more experience
    "icon_event_affiliation_research",
};

} // namespace battle_result
