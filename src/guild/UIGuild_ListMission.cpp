#include "guild/UIGuild_ListMission.h"

#include <fmt/format.h>

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Manager.h"
#include "guild/UIGuild_List_ItemMission.h"

void UIGuild_ListMission::SetUserInfo(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    for (const auto& item : Items)
        if (item)
            item->SetUserInfo(_userData);
    if (!_userData)
        return;
    _deadLine = _userData->TimeLeftUntilMidnight();
    _lastTick = engine::Time::RealtimeSinceStartup();
    _counting = true;
    ShowDeadLine();
}

void UIGuild_ListMission::SetMissionList()
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_mission>();
    for (size_t i = 0; i < Items.size(); ++i)
    {
        if (!Items[i])
            continue;
        // A row without a mission shows nothing.
        Items[i]->GameObject().SetActive(i < rows.size());
        if (i < rows.size())
            Items[i]->SetMissionInfo(rows[i]);
    }
}

void UIGuild_ListMission::ShowDeadLine()
{
    if (TMP_DeadLine)
        // Minutes and seconds in two digits, as a clock reads: "5:19:06", not "5:19:6".
        TMP_DeadLine->SetText(kit::Format("ui_guild_left_time", _deadLine / 3600,
                                                  fmt::format("{:02}", _deadLine % 3600 / 60),
                                                  fmt::format("{:02}", _deadLine % 60)));
}

void UIGuild_ListMission::Update()
{
    UIBase::Update();
    if (!_counting || !_userData)
        return;
    const double now = engine::Time::RealtimeSinceStartup();
    if (now - _lastTick < 1.0)
        return;
    _lastTick = now;
    // The model counts from the server clock: reading it again each second keeps the text
    // right after a pause or a slow frame, where counting ticks would fall behind.
    const int32_t left = _userData->TimeLeftUntilMidnight();
    if (left > _deadLine)
        SetMissionList(); // midnight has passed: the day's rows start again
    _deadLine = left;
    ShowDeadLine();
}
