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
class Table_Guild_raid_guild_reward;
struct Msg_Send_GuildRaidInfo;

/// One guild reward row: during the season only the reached mark; in the claim period after
/// the season the claim button, with the short-cut and the cover while the guild's points
/// fall short and the mark once claimed. A click asks for the claim.
class UIGuild_GuildReward_userListItem : public UIGuild_RaidRewardRow
{
public:
    struct Raid_GuildReward_ListInfo
    {
        std::shared_ptr<const Table_Guild_raid_guild_reward> Reward_TableInfo;
        std::shared_ptr<Msg_Send_GuildRaidInfo> SendMsg;
        bool IsRewardPeriod = false;
    };

    engine::Ref<engine::GameObject> Complete;
    engine::Ref<engine::GameObject> ButtonBend;
    engine::Ref<engine::GameObject> ButtonShortCut;
    engine::Ref<engine::GameObject> ButtonComplete;
    engine::Ref<engine::GameObject> AllDimObj;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;
    void UpdateStatus() override;

private:
    std::shared_ptr<Raid_GuildReward_ListInfo> _RaidRewardInfo;
    std::shared_ptr<Data_GuildRaid> _RaidData;
};
