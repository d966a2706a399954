#pragma once
// The raid ready screen "UIGuild_Ready" and the start of a raid battle: the lobby's enter
// button, the stage rows, the controller beside the shared battle-ready panel, the cost popup
// "UIPop_UseRaidCoin" of a paid try, and the second cost panel driven by
// Event_Use_GuildRaidCoin.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_GuildRaid;
class Data_Stage_GuildRaid;
class Table_Guild_raid_info;
class UICommonRewardSlot;
class UICommonSDReadyBattle;
struct Msg_Send_GuildRaidInfo;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace guild_raid
{

/// Whether a try of the raid stage of `row` is paid with guild coins (a row without an entry
/// item) rather than with its entry ticket. The lobby's portraits, the stage rows and the
/// start all ask this; the shared battle-ready panel asks the stage's coin price instead,
/// which the season's rows keep in agreement (a coin row has a price and no item, a ticket
/// row an item and no price).
bool PaidWithGuildCoin(const Table_Guild_raid_info& row);

/// The raid stage row of a stage's level, or null.
std::shared_ptr<const Table_Guild_raid_info> RowOfLevel(const Data_GuildRaid& raid, int32_t level);

} // namespace guild_raid

/// The lobby's enter button: the guild's raid points against the season's highest guild
/// reward, the cover over a locked stage, and the ready screen on the carousel's stage. On
/// the return from a raid battle it moves the carousel to the stage last played and opens
/// the ready screen on it.
class UIGuild_Ready_BattleStart : public UIButtonBase
{
public:
    static constexpr const char* ReadyName = "UIGuild_Ready";
    static constexpr int32_t MaxAppearPoint = 9999999;

    struct BattleReadyData : engine::PayloadObject
    {
        std::shared_ptr<Msg_Send_GuildRaidInfo> RaidData;
        int32_t StageIndex = 0;
        int32_t totalClearCount = 0;
    };

    engine::Ref<engine::GameObject> DisableObj;
    engine::Ref<engine::ui::Text> Guild_PointText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<BattleReadyData>& ReadyData() const { return _readyRaidInfo; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Draw();
    void OpenReady();

    std::shared_ptr<BattleReadyData> _readyRaidInfo;
    std::shared_ptr<Data_GuildRaid> _raidData;
};

/// One stage row of the ready screen: the boss, the name, the points, the condition and the
/// cost of the next try (free while free tries are left).
class UIGuild_CoopReady_listItem : public UIListItemBase
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuild_CoopReady_listItem";
    static constexpr int32_t TicketCost = 1;

    struct RaidStageInfo : engine::PayloadObject
    {
        std::shared_ptr<Data_Stage_GuildRaid> Raid_StageData;
        std::shared_ptr<Data_GuildRaid> Guild_Data;
        std::shared_ptr<Data_User> DataUser;
        bool Selected = false;
    };

    engine::Ref<engine::ui::Image> Image_Portrait;
    engine::Ref<UICommonRewardSlot> Slot_Cost;
    engine::Ref<engine::ui::Text> TMP_StageName;
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<engine::ui::Text> TMP_GetPoint;
    engine::Ref<engine::ui::Text> TMP_OpenCondition;
    engine::Ref<engine::ui::Text> TMP_TicketCount;
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> Free;
    engine::Ref<engine::GameObject> Cost;
    engine::Ref<engine::GameObject> Selected;

    void UpdateInfo() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<RaidStageInfo>& Info() const { return _info; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<RaidStageInfo> _info;
};

/// The ready screen's stage list: every stage of the season, the opening one selected.
class UIGuild_BattleReady_Stage : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 193.0f;
    static constexpr float SlotStart_Y = -100.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 198.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    const std::vector<std::shared_ptr<UIGuild_CoopReady_listItem::RaidStageInfo>>& Rows() const
    {
        return _listInfo;
    }

protected:
    void AddMessageListener() override;

private:
    std::vector<std::shared_ptr<UIGuild_CoopReady_listItem::RaidStageInfo>> _listInfo;
    std::shared_ptr<Msg_Send_GuildRaidInfo> Guild_Info;
    int32_t _selectIndex = 0;
    int32_t _totalClearCount = 0;
};

/// The ready screen's controller: shows the selected stage in the shared panel, starts a
/// free try at once and a paid one through the cost popup, hands the battle over to the
/// battle scene (no request goes out at the start), and after a won raid battle toasts the
/// stage's points.
class UIGuild_ReadyBattleInfo : public UIBase
{
public:
    engine::Ref<UICommonSDReadyBattle> BattleInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    const std::shared_ptr<Data_Stage_GuildRaid>& StageInfo() const { return _stageInfo; }
    int32_t CurTeamIndex() const { return _curTeamIndex; }

protected:
    void AddMessageListener() override;

private:
    void ShowStage(int32_t teamIndex);
    void OnStartBattle();
    void StartTry(int32_t level, int32_t teamIndex);
    void HandOver(int32_t level);
    void ShowCompleteToast();

    std::shared_ptr<Msg_Send_GuildRaidInfo> Msg_GuildraidInfo;
    std::shared_ptr<Data_Stage_GuildRaid> _stageInfo;
    int32_t _curTeamIndex = 0;
};

/// "UIPop_UseRaidCoin": the price of a paid try; yes starts the try (the popup stays until
/// the scene change), no closes it and changes nothing.
class UIGuild_UseRaidCoin : public UIBase
{
public:
    static constexpr const char* PopupName = "UIPop_UseRaidCoin";

    struct PopupInfo : engine::PayloadObject
    {
        int32_t CurrentType = 0;
        int32_t CurrentID = 0;
        int32_t CurrentCount = 0;
        int32_t CurrentLevel = 0;
        int32_t CurrentTeamIndex = 0;
    };

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<UICommonRewardSlot> ItemSlot;
    engine::Ref<engine::ui::Text> Value;
    engine::Ref<engine::ui::Text> YesText;
    engine::Ref<engine::ui::Text> NoText;
    engine::Ref<engine::ui::Button> YesButton;
    engine::Ref<engine::ui::Button> NoButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickYes();
    void OnClickNo();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    int32_t _curLevel = 0;
    int32_t _curTeamIndex = 0;
};

/// The second cost panel: the owned entry tickets (or the coin price) of a stage row; OK
/// runs the caller's callback when the player can pay. Driven by Event_Use_GuildRaidCoin.
class UIGuild_RaidUseCoin : public UIBase
{
public:
    struct UseCoinInfo : engine::PayloadObject
    {
        std::shared_ptr<const Table_Guild_raid_info> Table_Raid_info;
        std::shared_ptr<Data_Stage_GuildRaid> DataStage;
        std::shared_ptr<Data_User> UserData;
        std::function<void()> CallBack;
    };

    engine::Ref<engine::ui::Button> Button_OK;
    engine::Ref<engine::ui::Text> TMP_Count;
    engine::Ref<UICommonRewardSlot> ItemSlot;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void OnClickOK();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<UseCoinInfo> _info;
};
