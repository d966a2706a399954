#pragma once
// The action buttons of the bingo panel and the popup that lists the bingo rewards.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "net/ServerSetting.h"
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

/// The base of the two pick buttons: the dimmed face shows without the pick's price in bingo
/// coins (or when told so), and both faces read the pick's text and price. They redraw only on
/// the bingo messages, not on model broadcasts.
class UIEventPanel_Bingo_PickButton : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) override {}
    void UpdateButtonActive(bool dimIsActive);
    void UpdateString();

protected:
    /// What tells the button's dim directly (one or two messages), its text and its price.
    struct Pick
    {
        MessageID dim;
        MessageID alsoDim;
        const char* textKey;
        int32_t Network::ServerSetting::*price;
    };

    explicit UIEventPanel_Bingo_PickButton(Pick pick) : _pick(pick) {}
    void AddMessageListener() override;
    /// The template's dimmed face and the labels of both faces.
    virtual engine::Ref<engine::GameObject>& DimFace() = 0;
    virtual engine::Ref<engine::ui::Text>& Label() = 0;
    virtual engine::Ref<engine::ui::Text>& DimLabel() = 0;
    /// Shows or hides the dimmed face; a dimmed button takes no presses.
    void Dim(bool dimmed);

private:
    Pick _pick;
};

/// The random pick (`bingo_cost_com` coins): a press locks input and asks the server to open a box.
class UIEventPanel_Bingo_Button_Random : public UIEventPanel_Bingo_PickButton
{
public:
    engine::Ref<engine::GameObject> RandomButtonDim;
    engine::Ref<engine::ui::Text> RandomOpen;
    engine::Ref<engine::ui::Text> RandomOpenDim;

    UIEventPanel_Bingo_Button_Random()
        : UIEventPanel_Bingo_PickButton({MessageID::Event_Bingo_OnClick_RandomButton,
                                         MessageID::Event_Bingo_OnClick_RandomButton, "event_100days_bingo_random",
                                         &Network::ServerSetting::bingo_cost_com})
    {
    }

protected:
    void OnClickImpl() override;
    engine::Ref<engine::GameObject>& DimFace() override { return RandomButtonDim; }
    engine::Ref<engine::ui::Text>& Label() override { return RandomOpen; }
    engine::Ref<engine::ui::Text>& DimLabel() override { return RandomOpenDim; }
};

/// Choose mode (`bingo_cost_user` coins): a press lets the player tap a closed box.
class UIEventPanel_Bingo_Button_Select : public UIEventPanel_Bingo_PickButton
{
public:
    engine::Ref<engine::GameObject> SelectButtonDim;
    engine::Ref<engine::ui::Text> SelectOpen;
    engine::Ref<engine::ui::Text> SelectOpenDim;

    UIEventPanel_Bingo_Button_Select()
        : UIEventPanel_Bingo_PickButton({MessageID::Event_Bingo_OnClick_SelectButton,
                                         MessageID::Event_Bingo_Dim_SelectButton, "event_100days_bingo_select",
                                         &Network::ServerSetting::bingo_cost_user})
    {
    }

protected:
    void OnClickImpl() override;
    engine::Ref<engine::GameObject>& DimFace() override { return SelectButtonDim; }
    engine::Ref<engine::ui::Text>& Label() override { return SelectOpen; }
    engine::Ref<engine::ui::Text>& DimLabel() override { return SelectOpenDim; }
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
