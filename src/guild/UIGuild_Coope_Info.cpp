/*
 * Draws the stage panel and the boss portraits from a raid model and a 0-based stage index.
 * Event_GuildCooperative_Call_GuildData brings the model and puts the index at 0; before that the
 * stage count is 0 and both drawing methods return early. The left, right and index messages then
 * move _curIndex, and SetStageInfo must follow each change for the texts to match it. Portraits do
 * not depend on the index, only on the model.
 */
#include "guild/UIGuild_Coope_Info.h"

#include <charconv>
#include <chrono>
#include <string>

#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/GameUtil_Rules.h"
#include "model/ModelTime.h"
#include "tables/Table_Guild_raid_info.h"
#include "guild/UIGuildRaid_BossPortrait.h"
#include "guild/UIGuild_CooperativeParts.h"
#include "guild/UIGuild_Cooperative.h"
#include "tables/Table_Guild_raid_season_info.h"

using guild_raid::ID;
using guild_raid::RaidOf;
using guild_raid::StageCount;
using guild_raid::StageIndexOf;

namespace
{
/// "ui_date" with the year, month and day of `date`.
std::string DateText(std::chrono::system_clock::time_point date)
{
    // The time of day is floored away because a calendar date is built from whole days: 23:59 on a
    // day still gives that day.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date)};
    return kit::Format("ui_date", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                               static_cast<unsigned>(day.day()));
}
} // namespace

void UIGuild_Coope_Info::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_GuildCooperative_Call_GuildData, ID::Event_Net_UpdateGuildRaidData,
                  ID::Event_Call_RaidStageInfo_Left, ID::Event_Call_RaidStageInfo_Right,
                  ID::Call_RaidStageInfo_Index})
        AddListener(id);
}

void UIGuild_Coope_Info::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_GuildCooperative_Call_GuildData:
        // The raid's first-entry guidance on the player's first visit.
        GameUtil_Rules::CheckAndGoTutorial(6);
        _RaidData = RaidOf(data);
        _curIndex = 0;
        SetStageInfo();
        SetPortraits();
        SendMessage(ID::Request_GuildRaid_DateInfo);
        SendMessage(ID::Call_GuildRaid_EnableAutoMaintenanceCheck, true);
        break;
    case ID::Event_Net_UpdateGuildRaidData:
        // The payload is not read: the portraits are drawn again from the model kept since
        // opening, so new points must be in that same object.
        SetPortraits();
        break;
    case ID::Event_Call_RaidStageInfo_Left:
        _curIndex = guild_raid::MoveLeft(_curIndex, StageCount(_RaidData));
        SetStageInfo();
        break;
    case ID::Event_Call_RaidStageInfo_Right:
        _curIndex = guild_raid::MoveRight(_curIndex, StageCount(_RaidData));
        SetStageInfo();
        break;
    case ID::Call_RaidStageInfo_Index:
        // StageIndexOf writes _curIndex only when it returns true, so a refused index leaves both
        // the index and the panel as they were.
        if (StageIndexOf(data, _RaidData, "UIGuild_Coope_Info", _curIndex))
        {
            SetStageInfo();
            SetPortraits();
        }
        break;
    default:
        break;
    }
}

void UIGuild_Coope_Info::SetStageInfo()
{
    if (!_RaidData || _curIndex < 0 || _curIndex >= StageCount(_RaidData))
        return;
    // The range check above guards this subscript: in a season without stages even index 0 is
    // turned away.
    const Table_Guild_raid_info& row = *_RaidData->RaidInfo[static_cast<size_t>(_curIndex)];
    kit::SetText(SeasonName, guild_rules::Text(row.name));
    kit::SetText(StageName, guild_rules::Text(row.name));
    kit::SetText(SeasonDetail, guild_rules::Text(row.description));
    const auto& season = _RaidData->SeasonInfo;
    if (!season || (season->start_date.empty() && season->end_date.empty()))
        return;
    // Only the end date is displayed. One that cannot be parsed leaves the period text unchanged.
    if (const auto end = ModelTime::ParseToDeviceLocal(season->end_date, ModelTime::Zoneless::Universal))
        kit::SetText(SeasonPeriod, DateText(*end));
}

void UIGuild_Coope_Info::SetPortraits()
{
    if (!_RaidData)
        return;
    // The portrait at position k stands for stage k, wherever the carousel is. Positions past the
    // last stage are passed on too: with 2 stages and 4 portraits, SetStage also gets 2 and 3 and
    // has to cope with them.
    for (size_t k = 0; k < PortraitBend.size(); ++k)
        if (UIGuildRaid_BossPortrait* portrait = PortraitBend[k].Get())
            portrait->SetStage(*_RaidData, static_cast<int32_t>(k));
}
