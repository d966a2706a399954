/*
 * Declares a vertical list that fills itself from guild raid messages and also keeps the entries
 * behind its rows for callers to read.
 */
#pragma once

#include <memory>
#include <vector>

#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "guild/UIGuild_Raid_UserRanking.h"

class Data_GuildRaid;

/// The member ranking: the raid members above 0 points, highest first, one row each.
class UIGuild_PointList : public UIListVertical
{
public:
    static constexpr const char* PanelTemplate = "UI/CommonUI/UIGuild_PointList";
    static constexpr float SlotStart_X = 218.0f;
    static constexpr float SlotStart_Y = -50.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 97.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    // A reference to the live list: the next Rebuild clears and refills it, so copy what must last
    // longer.
    const std::vector<std::shared_ptr<UIGuild_Raid_UserRanking::UIGuild_RankInfo>>& Ranking() const
    {
        return _listInfo;
    }

protected:
    void AddMessageListener() override;

private:
    void Rebuild();

    std::shared_ptr<Data_GuildRaid> _raidData;
    // Shares its entries with the data given to the rows.
    std::vector<std::shared_ptr<UIGuild_Raid_UserRanking::UIGuild_RankInfo>> _listInfo;
};
