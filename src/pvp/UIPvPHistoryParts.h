#pragma once
// What the arena history's list and buttons share: opening the battle statistics popup.

#include <string>

#include "stage/UIBattleStistics.h"

namespace pvp_history_parts
{

inline void OpenStatistics(MessageListener& sender)
{
    sender.SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(UIBattleStistics::WindowName));
}

} // namespace pvp_history_parts
