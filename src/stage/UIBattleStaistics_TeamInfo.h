#pragma once
// A side's header: won or lost, name ("ENEMY" for a nameless side), guild and power.

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "stage/UIBattleStistics.h"
#include "ui/UIBase.h"

/// A side's header: won or lost, name ("ENEMY" for a nameless side), guild and power.
class UIBattleStaistics_TeamInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> Win, Lose;
    engine::Ref<engine::ui::Text> Name, GuildName, Power;

    /// A nameless team is headed "ENEMY", or with the allies' heading when it is the player's
    /// own (a guest has no name).
    void SetTeamInfo(const StaisticsTeam& team, bool win, bool ally = false);
    /// `power` with thousands separators and at least four digits: 950 reads "0,950".
    static std::string PowerText(int32_t power);
};
