/*
 * Works out two values the tower screens display: the unlocks a player still has free, and a
 * remaining time split into days, hours and minutes.
 */
#include "modes/TowerWidgets.h"

#include <algorithm>

#include "game/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Tower.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"
#include "net/Packet_Base.h"

namespace tower_ui
{

int32_t FreeUnlocks(const Data_User& user)
{
    const auto open = std::count_if(user.Towers().begin(), user.Towers().end(),
                                    [](const auto& tower) { return tower && tower->IsOpen(); });
    return std::max(0, GameDefine::Instance().ServerSetting.tower_unlock_free - static_cast<int32_t>(open));
}

std::string RestTimeText(int32_t minutes)
{
    minutes = std::max(0, minutes);
    // For 1500 minutes the arguments are 1, 1 and 0: one full day, then 60 minutes over, which
    // make one hour exactly.
    return kit::Format("areaoftower_rest_time", minutes / 1440, minutes % 1440 / 60, minutes % 60);
}

} // namespace tower_ui
