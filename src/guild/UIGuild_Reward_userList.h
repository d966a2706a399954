#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIListItemBase.h"

namespace Network
{
class Packet_Base;
} // namespace Network

namespace engine
{
class GameObject;
} // namespace engine

class Data_GuildRaid;
class Table_Guild_raid_guild_reward;
class Table_Guild_raid_reward;
struct Msg_Send_GuildRaidInfo;

/// The two lists: built once from the season's reward rows, they send a raid member's claims
/// and show the reply's rewards in one dialog. A claim waits for the reply or the failure of
/// the very packet it sent, whichever comes, before another reply may show a dialog.
class UIGuild_Reward_userList : public UIBase
{
public:
    static constexpr const char* PopupName = "UIGuild_Reward";

    engine::Ref<engine::GameObject> ContentWindow;
    engine::Ref<engine::GameObject> SubContentWindow;
    std::string SlotObject;
    std::string SubSlotObject;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<engine::Ref<UIListItemBase>>& PersonalRows() const { return _slotList; }
    const std::vector<engine::Ref<UIListItemBase>>& GuildRows() const { return _subslotList; }
    bool IsRequest() const { return _isRequest; }

protected:
    void AddMessageListener() override;

private:
    void Build(const std::shared_ptr<Msg_Send_GuildRaidInfo>& info);
    void Claim(std::shared_ptr<Network::Packet_Base> packet);

    std::shared_ptr<Msg_Send_GuildRaidInfo> _sendMsg;
    std::shared_ptr<Data_GuildRaid> _raidData;
    std::vector<std::shared_ptr<const Table_Guild_raid_reward>> _rewardTable;
    std::vector<std::shared_ptr<const Table_Guild_raid_guild_reward>> _guildRewardTable;
    std::vector<engine::Ref<UIListItemBase>> _slotList;
    std::vector<engine::Ref<UIListItemBase>> _subslotList;
    bool _isRequest = false;
    // The claim awaiting its answer: only its own reply or failure settles it.
    std::shared_ptr<Network::Packet_Base> _request;
};
