#pragma once
// The texts of the lobby's game event list, shared by the list and its entries.

#include <cstdint>

#include "core/Type_GameEvent.h"

namespace lobby_game_event
{

struct GameEventTexts
{
    Type_GameEvent type;
    const char* name;
    const char* desc;
    int32_t add; // added to the value for the description
};

// The name and description keys per kind; the arenas state the value plus one.
inline constexpr GameEventTexts EventTexts[] = {
    {Type_GameEvent::HeartReduce, "ui_event_name_stamina", "ui_event_desc_stamina", 0},
    {Type_GameEvent::StageGold, "ui_event_name_gold", "ui_event_desc_gold", 0},
    {Type_GameEvent::StageItem, "ui_event_name_addreward", "ui_event_desc_addreward", 0},
    {Type_GameEvent::HeartReduceTower, "ui_event_name_tower", "ui_event_desc_tower", 0},
    {Type_GameEvent::DiscountGacha, "ui_event_name_gacha_costdown", "ui_event_desc_gacha_costdown", 0},
    {Type_GameEvent::NormalExp, "ui_event_name_exp", "ui_event_desc_exp", 0},
    {Type_GameEvent::AffiliationResearch, "ui_event_name_band_per_up", "ui_event_desc_band_per_up", 0},
    {Type_GameEvent::PvP, "ui_event_name_pvp", "ui_event_desc_pvp", 1},
    {Type_GameEvent::PvP3vs3, "ui_event_name_3v3", "ui_event_desc_3v3", 1},
};

inline const GameEventTexts* TextsOf(int32_t type)
{
    for (const auto& entry : EventTexts)
        if (static_cast<int32_t>(entry.type) == type)
            return &entry;
    return nullptr;
}

} // namespace lobby_game_event
