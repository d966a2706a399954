#pragma once
// The raid point reward popup "UIGuild_Reward": the personal and the guild rewards on two
// tabs, each row with its rewards, threshold and state, the claims and their reward dialog;
// the raid lobby's button that opens it and the fixed personal reward preview.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "guild/UIGuild_RaidPopupButton.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "core/Msg_RewardInfo.h"

class Data_GuildRaid;
class Table_Guild_raid_guild_reward;
class Table_Guild_raid_reward;
struct Msg_Send_GuildRaidInfo;

namespace Network
{
class Packet_Base;
}
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The popup's tab switch: shows the page and the selected look of the chosen tab.
class UIGuild_RewardInfo : public UIBase
{
public:
    enum class TapButton
    {
        Personal = 1,
        AllGuild = 2,
    };

    /// The tab buttons' selected looks and the tab pages, personal first.
    std::vector<engine::Ref<engine::GameObject>> TapButton_Obj;
    std::vector<engine::Ref<engine::GameObject>> Reward_Type;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    TapButton CurrentTap() const { return _curTap; }

protected:
    void AddMessageListener() override;

private:
    void Show(TapButton tap);

    TapButton _curTap = TapButton::Personal;
};

/// A tab button: posts Event_Click_Button_RaidRewardTap with its tab.
class UIGuild_Raid_RewardTap : public UIButtonBase
{
public:
    UIGuild_RewardInfo::TapButton Tap = UIGuild_RewardInfo::TapButton::Personal;

protected:
    void OnClickImpl() override;
};


/// What both reward rows have: the strip of reward slots, the threshold, and the status
/// redrawn on every raid update.
class UIGuild_RaidRewardRow : public UIListItemBase
{
public:
    static constexpr int32_t _maxScrollEnable = 5;

    engine::Ref<engine::GameObject> ContentWindow;
    std::string SlotObj;
    engine::Ref<engine::ui::Text> ScoreText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Reached (personal points, or guild points for a guild row).
    bool IsActiveButton() const { return _IsActiveButton; }
    bool IsComplete() const { return _IsComplete; }

protected:
    void AddMessageListener() override;
    /// One slot per reward column with a count, and the threshold.
    void ShowRow(const std::vector<Msg_RewardInfo::Reward>& columns, int32_t target);
    virtual void UpdateStatus() = 0;

    bool _IsActiveButton = false;
    bool _IsComplete = false;
};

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

/// The raid lobby's reward button: keeps the lobby's raid record and opens the reward popup
/// with it, on a click and on the tutorial's step.
class UIGuild_Button_Reward : public UIGuild_RaidPopupButton
{
protected:
    const char* PopupName() const override { return UIGuild_Reward_userList::PopupName; }
    MessageID PopupMessage() const override { return MessageID::Event_GuildCooperative_Call_Rewards; }
    MessageID TutorialMessage() const override { return MessageID::Call_Tutorial_GuildRaid_RewardPopup; }
};

/// The fixed preview of what a personal reward holds: gold, stamina and a potion.
class UIGuild_Button_PersonalRewardInfo : public UIButtonBase
{
public:
    static constexpr int32_t Gold = 5000;
    static constexpr int32_t Heart = 30;
    static constexpr int32_t Potion = 1001;
    static constexpr int32_t PotionCount = 1;

protected:
    void OnClickImpl() override;
};
