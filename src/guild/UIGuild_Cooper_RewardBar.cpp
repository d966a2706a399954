/*
 * Computes the guild point bar's fill, marks and count text from a raid model. The opening message
 * stores the model and draws it; the update message draws the same object again without reading
 * its payload. SetInfo does the drawing and leaves the fraction from BarValue in _value.
 */
#include "guild/UIGuild_Cooper_RewardBar.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "game/GameUtil.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "guild/UIGuild_CooperativeParts.h"

using guild_raid::ID;
using guild_raid::RaidOf;
using guild_raid::StageCount;

float UIGuild_Cooper_RewardBar::BarValue(int32_t points, int32_t top)
{
    if (top <= 0)
        return 1.0f;
    // The casts come before the division, as 5000 / 20000 in integers would be 0 and not 0.25. The
    // cap turns 90000 / 20000, which is 4.5, into 1.
    return std::min(static_cast<float>(points) / static_cast<float>(top), 1.0f);
}

void UIGuild_Cooper_RewardBar::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Event_GuildCooperative_Call_GuildData);
    AddListener(ID::Event_Net_UpdateGuildRaidData);
}

void UIGuild_Cooper_RewardBar::OnMessage(MessageID msgID, MessageListener* sender,
                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_GuildCooperative_Call_GuildData)
    {
        _raidData = RaidOf(data);
        SetInfo();
    }
    else if (msgID == ID::Event_Net_UpdateGuildRaidData)
        SetInfo();
}

void UIGuild_Cooper_RewardBar::SetInfo()
{
    if (!_raidData)
        return;
    const int32_t count = StageCount(_raidData);
    const int32_t points = _raidData->GuildRaid_Point;
    // StageClearPoint is asked by a stage number that starts at 1, so count names the last stage
    // and count - 1 the one before it. A single stage leaves mid at 0.
    const int32_t top = count > 0 ? _raidData->StageClearPoint(count) : 0;
    const int32_t mid = count > 1 ? _raidData->StageClearPoint(count - 1) : 0;
    if (top <= 0)
        engine::Log::Warning("the raid's last stage opens at 0 points; the guild point bar shows full");
    _value = BarValue(points, top);
    if (Point_Progress)
        Point_Progress->SetAnchors({0, 0}, {_value, 1});
    // Hidden at exactly 0. With a top of 0 the value is 1, so the arrow shows even without points.
    kit::Show(Arrow, _value != 0.0f);
    kit::SetText(CheckCount, std::to_string(points) + "/" + std::to_string(top));
    kit::SetText(Check1, GameUtil::NumberToText(mid));
    kit::SetText(Check2, GameUtil::NumberToText(top));
}
