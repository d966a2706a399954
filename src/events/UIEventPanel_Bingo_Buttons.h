#pragma once
// The action buttons of the bingo panel and the popup that lists the bingo rewards.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;
namespace Network
{
struct BingoInfo;
}
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The random pick: dimmed without `bingo_cost_com` bingo coins; a press locks input and asks
/// the server to open a box.
class UIEventPanel_Bingo_Button_Random : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> RandomButtonDim;
    engine::Ref<engine::ui::Text> RandomOpen;
    engine::Ref<engine::ui::Text> RandomOpenDim;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Bingo coins redraw only with the bingo messages.
    void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) override {}
    void UpdateButtonActive(bool dimIsActive);
    void UpdateString();

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// Choose mode: dimmed without `bingo_cost_user` bingo coins; a press lets the player tap a box.
class UIEventPanel_Bingo_Button_Select : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> SelectButtonDim;
    engine::Ref<engine::ui::Text> SelectOpen;
    engine::Ref<engine::ui::Text> SelectOpenDim;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) override {}
    void UpdateButtonActive(bool dimIsActive);
    void UpdateString();

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// A fresh board for `bingo_reset_cash` diamonds, through the cost dialog; dimmed until a board
/// with an opened box has been seen.
class UIEventPanel_Bingo_Button_ResetToDia : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> ResetButtonDim;
    engine::Ref<engine::ui::Text> ResetBingoCost;
    engine::Ref<engine::ui::Text> ResetBingoCostDim;
    bool FirstInit = true;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateButtonActive(bool dimIsActive);
    void UpdateString();
    bool CheckResetDim(const Network::BingoInfo* info);

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// On the all-open overlay: claims the all-bingo reward.
class UIEventPanel_Bingo_GetReward_Button : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the reward popup on one of its pages.
class UIEventPanel_Bingo_Button_AllReward : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

class UIEventPanel_Bingo_Button_BasicReward : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// One entry of the box reward list: the goods of its first row and how many rows it stands for.
class UIEventPanel_Bingo_Popup_Basic_Item : public UIListItemBase
{
public:
    struct BasicItemInfo
    {
        int32_t itemType = 0;
        int32_t itemID = 0;
        int32_t itemCount = 0;
        int32_t itemDefaltCount = 0;
    };

    engine::Ref<UICommonRewardSlot> RewardSlot;
    engine::Ref<engine::ui::Text> ItemCountText;
    BasicItemInfo ItemInfo;

    void UpdateInfo() override;
};

/// The box rewards of table "Bingo", rows of one kind of goods merged into one entry.
class UIEventPanel_Bingo_Popup_BasicReward : public UIListHorizontal
{
public:
    static constexpr float SlotStart_X = 75;
    static constexpr float SlotStart_Y = -85;
    static constexpr float SlotSpace_X = 146;
    static constexpr float SlotSpace_Y = 180;
    static constexpr int ListLine = 2;

    engine::Ref<engine::ui::Text> PopupTitle;
    engine::Ref<engine::ui::Text> Explanation;

    /// The entries of table "Bingo" in table order.
    static std::vector<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo> MergedRows();
    void SetBasicRewardItemData();
    void CreateSlots(const std::vector<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo>& infoList);
    void InitText();
};

/// One all-bingo reward: ahead, next or claimed.
class UIEventPanel_Bingo_Popup_AllReward_Item : public UIBase
{
public:
    struct Info
    {
        int32_t clearCount = 0;
        int32_t index = 0;
        int32_t rewardType = 0;
        int32_t rewardID = 0;
        int32_t rewardCount = 0;
    };

    engine::Ref<engine::GameObject> Basic;
    engine::Ref<engine::GameObject> Clear;
    engine::Ref<engine::GameObject> Select;
    engine::Ref<UICommonRewardSlot> Basic_RewardItemImg;
    engine::Ref<UICommonRewardSlot> Clear_RewardItemImg;
    engine::Ref<UICommonRewardSlot> Select_RewardItemImg;
    engine::Ref<engine::ui::Text> Basic_RewardText;
    engine::Ref<engine::ui::Text> Clear_RewardText;
    engine::Ref<engine::ui::Text> Select_RewardText;
    engine::Ref<engine::ui::Text> Basic_RewardCount;
    engine::Ref<engine::ui::Text> Clear_RewardCount;
    engine::Ref<engine::ui::Text> Select_RewardCount;

    void SetReward(const Info& info);
};

/// The all-bingo rewards of table "All_bingo_list" by the board's count.
class UIEventPanel_Bingo_Popup_AllReward : public UIBase
{
public:
    std::vector<engine::Ref<UIEventPanel_Bingo_Popup_AllReward_Item>> items;
    engine::Ref<engine::ui::Text> Title;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetAllBingoReward(const Network::BingoInfo& info);
    void InitItem();

protected:
    void AddMessageListener() override;
};

/// "UIEventPanel_event_Bingo_popup_ZR": the box reward page and the all-bingo page.
class UIEventPanel_Bingo_Popup : public UIBase
{
public:
    engine::Ref<engine::GameObject> BasicReward;
    engine::Ref<engine::GameObject> AllReward;
    engine::Ref<UIEventPanel_Bingo_Popup_BasicReward> BasicRewardList;
    engine::Ref<UIEventPanel_Bingo_Popup_AllReward> AllRewardList;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetPopup(MessageID messageId);
    void InitBasicReward();
    void InitAllReward();

protected:
    void AddMessageListener() override;
};
