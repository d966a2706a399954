#pragma once

#include <memory>
#include <vector>

#include "pvp/UIPvP_Ranking_ListItem.h"
#include "ui/UIListVertical.h"

namespace Network
{
struct GroupArenaRankerInfo;
}

/// The ranking rows, rebuilt whole from every ranking reply and sorted by rank.
class UIPvP_Ranking_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 422.5f;
    static constexpr float SlotStart_Y = -55.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 121.0f;
    static constexpr int ListLine = 1;

    /// The row records of a reply in rank order; `group` takes every team, else the first.
    static std::vector<std::shared_ptr<UIPvP_Ranking_ListItem::Info>>
    Rows(const std::vector<Network::GroupArenaRankerInfo>& rankers, bool group);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
