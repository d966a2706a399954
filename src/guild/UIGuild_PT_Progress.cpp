/*
 * Draws the player's own raid points against the personal reward rows. Incoming messages go
 * through TakeLobbyRecord, and Draw runs only when it returns true. Draw then sets the reward
 * boxes, the bar and the number text from _raidData in one pass.
 */
#include "guild/UIGuild_PT_Progress.h"

#include <algorithm>

#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "guild/GuildRaidRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"
#include "ui/UIProgressBarBase.h"
#include "guild/UIGuildRaid_RewardBarList.h"
#include "guild/UIGuild_RaidPointsParts.h"
#include "tables/Table_Guild_raid_reward.h"

using guild_raid::TakeLobbyRecord;

void UIGuild_PT_Progress::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_GuildCooperative_Call_GuildData);
    AddListener(MessageID::Event_Net_UpdateGuildRaidData);
}

void UIGuild_PT_Progress::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (TakeLobbyRecord(msgID, data, _raidData, _userData))
        Draw();
}

// Uses _raidData without a test, so call it only after TakeLobbyRecord has accepted a message.
void UIGuild_PT_Progress::Draw()
{
    // Read from the table until it is at least 1, then kept for later draws.
    if (_maxPoint < 1)
        _maxPoint = _raidData->GetMaxPointFromTable();
    const auto rows = _raidData->PersonalRewardList();
    // A player outside the raid has no claims and nothing to claim.
    const bool member = _raidData->IsRaidMember(Data_User::UserId());
    const int32_t points = guild_raid_rules::MyPoints(*_raidData);
    // Boxes and rows pair by index; the shorter list ends the loop, and an empty box slot is
    // skipped.
    for (size_t i = 0; i < rows.size() && i < BoxObject.size(); ++i)
    {
        UIGuildRaid_RewardBarList* box = BoxObject[i].Get();
        if (box == nullptr)
            continue;
        const int32_t target = rows[i]->target_pt;
        const bool claimed = member && guild_raid_rules::Claimed(*_raidData, target, false);
        box->Set(rows[i], claimed, member && points >= target && !claimed);
    }
    // The first threshold, in row order, that the points do not pass; the passed share of
    // the rows fills the bar, whatever their number.
    size_t passed = 0;
    // Targets of 100, 200, 300 and 400 with 250 points give 2 passed and a fill of 0.5.
    while (passed < rows.size() && rows[passed]->target_pt < points)
        ++passed;
    _passed = static_cast<int32_t>(passed);
    _fill = rows.empty() ? 0.0f : std::min(static_cast<float>(passed) / static_cast<float>(rows.size()), 1.0f);
    if (Point_Progress)
        Point_Progress->SetValue(_fill);
    kit::SetText(CheckCount, GameUtil::ToNumberText(points) + "/" + GameUtil::ToNumberText(_maxPoint));
}
