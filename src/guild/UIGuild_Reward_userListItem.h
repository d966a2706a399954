#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "guild/UIGuild_RaidRewardRow.h"

namespace engine
{
class GameObject;
} // namespace engine

class Data_GuildRaid;
class Table_Guild_raid_reward;
struct Msg_Send_GuildRaidInfo;

/// One personal reward row: the cover while the player's points fall short and the mark once
/// claimed. A click asks for the claim.
class UIGuild_Reward_userListItem : public UIGuild_RaidRewardRow
{
public:
    struct Raid_Reward_ListInfo
    {
        std::shared_ptr<const Table_Guild_raid_reward> Reward_TableInfo;
        std::shared_ptr<Msg_Send_GuildRaidInfo> SendMsg;
    };

    engine::Ref<engine::GameObject> ButtonDisable;
    engine::Ref<engine::GameObject> ButtonComplete;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;
    void UpdateStatus() override;

private:
    std::shared_ptr<Raid_Reward_ListInfo> _RaidRewardInfo;
    std::shared_ptr<Data_GuildRaid> RaidData;
};
