#include "events/UIEventPanel_Bingo_Buttons.h"

#include <algorithm>
#include <string>

#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/UIEventPanel_Bingo.h"
#include "model/Data_User.h"
#include "net/BingoInfo.h"
#include "net/Packet_BingoReset.h"
#include "net/Packet_BingoSelectCom.h"
#include "tables/Table_All_bingo_list.h"
#include "tables/Table_Bingo.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonRewardSlot.h"

namespace bingo_buttons
{
namespace
{

constexpr int32_t ItemGoods = 6; // ID_Currency::Item
constexpr const char* PopupName = "UIEventPanel_event_Bingo_popup_ZR";

const Network::ServerSetting& Prices()
{
    return GameDefine::Instance().ServerSetting;
}

/// Shows or hides a button's dimmed face; a dimmed button takes no presses.
void ShowDim(UIButtonBase& button, const engine::Ref<engine::GameObject>& dim, bool shown)
{
    if (dim)
        dim->SetActive(shown);
    button.SetButtonEnable(!shown);
}

void SetBoth(const engine::Ref<engine::ui::Text>& normal, const engine::Ref<engine::ui::Text>& dimmed,
             const std::string& text)
{
    if (normal)
        normal->SetText(text);
    if (dimmed)
        dimmed->SetText(text);
}

/// Pushes the reward popup and tells it, a frame later, which page to show.
void OpenRewardPopup(MessageListener& sender, MessageID page)
{
    sender.SendMessage(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    sender.SendMessage(MessageID::Call_Message_Delay, std::make_shared<Msg_DeliveryData>(page, engine::Payload()));
}

/// The goods count text of the popup's entries: "X " and the number.
std::string CountText(int32_t count)
{
    return "X " + GameUtil::ToNumberText(count);
}

} // namespace
} // namespace bingo_buttons

// Pick buttons --------------------------------------------------------------------------------

void UIEventPanel_Bingo_PickButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {_pick.dim, MessageID::Event_Bingo_UpdateButton_Active, MessageID::Event_Bingo_UpdateString})
        AddListener(id);
    if (_pick.alsoDim != _pick.dim)
        AddListener(_pick.alsoDim);
}

void UIEventPanel_Bingo_PickButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    const bool* value = data.As<bool>();
    if ((msgID == _pick.dim || msgID == _pick.alsoDim) && value)
        Dim(*value);
    else if (msgID == MessageID::Event_Bingo_UpdateButton_Active && value)
        UpdateButtonActive(*value);
    else if (msgID == MessageID::Event_Bingo_UpdateString)
        UpdateString();
}

void UIEventPanel_Bingo_PickButton::Dim(bool dimmed)
{
    bingo_buttons::ShowDim(*this, DimFace(), dimmed);
}

void UIEventPanel_Bingo_PickButton::UpdateButtonActive(bool dimIsActive)
{
    Dim(true);
    if (dimIsActive)
        return;
    if (_userData && _userData->GetItemCount(ID_Item::Event_Bingo_Coin) >= bingo_buttons::Prices().*_pick.price)
        Dim(false);
}

void UIEventPanel_Bingo_PickButton::UpdateString()
{
    const std::string text = TextManager::Instance().GetText(_pick.textKey) + "\n X " +
                             std::to_string(bingo_buttons::Prices().*_pick.price);
    for (engine::ui::Text* label : {Label().Get(), DimLabel().Get()})
        if (label != nullptr)
            label->SetText(text);
}

void UIEventPanel_Bingo_Button_Random::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    Dim(true);
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_BingoSelectCom>())));
    SendMessage(MessageID::Event_Bingo_Dim_SelectButton, true);
    SendMessage(MessageID::Event_Bingo_Dim_ResetToDia, true);
}

void UIEventPanel_Bingo_Button_Select::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Event_Bingo_OnClick_SelectButton, true);
    SendMessage(MessageID::Event_Bingo_OnClick_RandomButton, true);
    SendMessage(MessageID::Event_Bingo_Dim_ResetToDia, true);
}

// Fresh board ---------------------------------------------------------------------------------

void UIEventPanel_Bingo_Button_ResetToDia::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    FirstInit = true;
}

void UIEventPanel_Bingo_Button_ResetToDia::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Bingo_UpdateButton_Active, MessageID::Event_Bingo_Dim_ResetToDia,
                         MessageID::Event_Bingo_UpdateString, MessageID::Response_BingoData})
        AddListener(id);
}

void UIEventPanel_Bingo_Button_ResetToDia::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    const bool* value = data.As<bool>();
    if (msgID == MessageID::Event_Bingo_UpdateButton_Active && value)
        UpdateButtonActive(*value);
    else if (msgID == MessageID::Event_Bingo_Dim_ResetToDia && value)
        bingo_buttons::ShowDim(*this, ResetButtonDim, *value);
    else if (msgID == MessageID::Event_Bingo_UpdateString)
        UpdateString();
    else if (msgID == MessageID::Response_BingoData)
        CheckResetDim(data.As<Network::BingoInfo>().get());
}

void UIEventPanel_Bingo_Button_ResetToDia::UpdateButtonActive(bool dimIsActive)
{
    const bool available =
        !dimIsActive && !FirstInit && _userData && _userData->Diamond() >= bingo_buttons::Prices().bingo_reset_cash;
    bingo_buttons::ShowDim(*this, ResetButtonDim, !available);
    if (!dimIsActive)
        SendMessage(MessageID::Request_BingoData);
}

bool UIEventPanel_Bingo_Button_ResetToDia::CheckResetDim(const Network::BingoInfo* info)
{
    if (info == nullptr)
        return false;
    const bool anyOpen =
        std::any_of(info->slots.begin(), info->slots.end(), [](const auto& slot) { return slot.state >= 0; });
    if (anyOpen)
    {
        if (FirstInit)
        {
            FirstInit = false;
            UpdateButtonActive(false);
        }
        return true;
    }
    bingo_buttons::ShowDim(*this, ResetButtonDim, true);
    return false;
}

void UIEventPanel_Bingo_Button_ResetToDia::UpdateString()
{
    bingo_buttons::SetBoth(ResetBingoCost, ResetBingoCostDim, GameUtil::ToNumberText(bingo_buttons::Prices().bingo_reset_cash));
}

void UIEventPanel_Bingo_Button_ResetToDia::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    const int32_t price = bingo_buttons::Prices().bingo_reset_cash;
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = TextManager::Instance().GetText("event_100days_bingo_reset_expl");
    popup->CurrenchID = 1;
    popup->Value1 = engine::Payload(price);
    engine::Ref<UIEventPanel_Bingo_Button_ResetToDia> self(this);
    popup->CallBack = [self, price](bool yes, int32_t)
    {
        UIEventPanel_Bingo_Button_ResetToDia* button = self.Get();
        if (!yes || button == nullptr)
            return;
        if (!button->_userData || button->_userData->Diamond() < price)
            button->SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackDiamond);
        else
            button->SendMessage(MessageID::Request_Net_Packet,
                                engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                    std::make_shared<Network::Packet_BingoReset>())));
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_ImmediatelyComplete, popup);
}

// Claim and list buttons ----------------------------------------------------------------------

void UIEventPanel_Bingo_GetReward_Button::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Event_Bingo_OnClick_GetReward);
}

void UIEventPanel_Bingo_Button_AllReward::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    bingo_buttons::OpenRewardPopup(*this, MessageID::Event_Bingo_OnClick_AllReward);
}

void UIEventPanel_Bingo_Button_BasicReward::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    bingo_buttons::OpenRewardPopup(*this, MessageID::Event_Bingo_OnClick_BasicReward);
}

// Box reward list -----------------------------------------------------------------------------

void UIEventPanel_Bingo_Popup_Basic_Item::UpdateInfo()
{
    const auto info = _data.As<BasicItemInfo>();
    if (!info)
        return;
    ItemInfo = *info;
    if (RewardSlot)
        RewardSlot->Set(info->itemType, info->itemID, info->itemDefaltCount, false, true);
    if (ItemCountText)
        ItemCountText->SetText(bingo_buttons::CountText(info->itemCount));
}

std::vector<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo> UIEventPanel_Bingo_Popup_BasicReward::MergedRows()
{
    std::vector<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo> entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Bingo>())
    {
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&row](const auto& entry)
                                 {
                                     return entry.itemType == row->goods_type &&
                                            (row->goods_type != bingo_buttons::ItemGoods || entry.itemID == row->goods_id);
                                 });
        if (same != entries.end())
            ++same->itemCount;
        else
            entries.push_back({row->goods_type, row->goods_id, 1, row->goods_count});
    }
    return entries;
}

void UIEventPanel_Bingo_Popup_BasicReward::SetBasicRewardItemData()
{
    CreateSlots(MergedRows());
}

void UIEventPanel_Bingo_Popup_BasicReward::CreateSlots(
    const std::vector<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo>& infoList)
{
    DataList list;
    for (const auto& info : infoList)
        list.emplace_back(std::make_shared<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo>(info));
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(list));
}

void UIEventPanel_Bingo_Popup_BasicReward::InitText()
{
    // Both keys end in a zero-width space (U+200B), as the text tables spell them.
    if (PopupTitle)
        PopupTitle->SetText(TextManager::Instance().GetText("event_100days_bingo_pop_base\u200B"));
    if (Explanation)
        Explanation->SetText(TextManager::Instance().GetText("event_100days_bingo_pop_base_expl\u200B"));
}

// All-bingo list ------------------------------------------------------------------------------

void UIEventPanel_Bingo_Popup_AllReward_Item::SetReward(const Info& info)
{
    const bool ahead = info.index > info.clearCount;
    const bool next = info.index == info.clearCount;
    if (Basic)
        Basic->SetActive(ahead);
    if (Select)
        Select->SetActive(next);
    if (Clear)
        Clear->SetActive(!ahead && !next);
    const auto& slot = ahead ? Basic_RewardItemImg : next ? Select_RewardItemImg : Clear_RewardItemImg;
    const auto& text = ahead ? Basic_RewardText : next ? Select_RewardText : Clear_RewardText;
    const auto& count = ahead ? Basic_RewardCount : next ? Select_RewardCount : Clear_RewardCount;
    if (slot)
        slot->Set(info.rewardType, info.rewardID, ahead ? 0 : info.rewardCount, false, !ahead);
    if (text)
        text->SetText(BingoNumberText("event_100days_bingo_goods_all", info.index + 1));
    if (count)
        count->SetText(bingo_buttons::CountText(info.rewardCount));
}

void UIEventPanel_Bingo_Popup_AllReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Bingo_AllRewardData);
}

void UIEventPanel_Bingo_Popup_AllReward::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_Bingo_AllRewardData)
        if (const auto board = data.As<Network::BingoInfo>())
            SetAllBingoReward(*board);
}

void UIEventPanel_Bingo_Popup_AllReward::SetAllBingoReward(const Network::BingoInfo& info)
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_All_bingo_list>();
    for (size_t i = 0; i < items.size() && i < rows.size(); ++i)
    {
        UIEventPanel_Bingo_Popup_AllReward_Item* item = items[i].Get();
        if (item == nullptr)
            continue;
        item->GameObject().SetActive(true);
        const auto& row = *rows[i];
        item->SetReward({info.completed, static_cast<int32_t>(i), row.goods_type, row.goods_id, row.goods_count});
    }
}

void UIEventPanel_Bingo_Popup_AllReward::InitItem()
{
    SendMessage(MessageID::Request_Bingo_AllRewardData);
}

// Popup ---------------------------------------------------------------------------------------

void UIEventPanel_Bingo_Popup::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Bingo_OnClick_AllReward);
    AddListener(MessageID::Event_Bingo_OnClick_BasicReward);
}

void UIEventPanel_Bingo_Popup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Bingo_OnClick_AllReward || msgID == MessageID::Event_Bingo_OnClick_BasicReward)
        SetPopup(msgID);
}

void UIEventPanel_Bingo_Popup::SetPopup(MessageID messageId)
{
    const bool all = messageId == MessageID::Event_Bingo_OnClick_AllReward;
    if (BasicReward)
        BasicReward->SetActive(!all);
    if (AllReward)
        AllReward->SetActive(all);
    if (all)
        InitAllReward();
    else
        InitBasicReward();
}

void UIEventPanel_Bingo_Popup::InitBasicReward()
{
    if (BasicRewardList)
        BasicRewardList->SetBasicRewardItemData();
}

void UIEventPanel_Bingo_Popup::InitAllReward()
{
    if (AllRewardList)
        AllRewardList->InitItem();
}
