/*
 * Turns a trade kind into a filled popup, lets the player set a count and posts one shop request.
 * OnMessage takes in the kind, the number pad's entry and the server replies; SetTradeInfo picks
 * the exchange row and fills the labels and slots, and the button handlers change _purchaseCount
 * and redraw through UpdateCost. Limit, PriceCount and OnClickTrade depend on _curType and _table,
 * so the kind has to arrive before their results mean anything. Balances are read from _userData
 * when needed, and a missing model counts as zero. Sending a trade leaves the popup open; the shop
 * reply pops it.
 */
#include "lobby/UILobby_TradePopup.h"

#include <algorithm>
#include <string>

#include "core/ID_Currency.h"
#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/Packet_ShopExchange.h"
#include "net/Packet_ShopPCashToCash.h"
#include "shop/ShopGoods.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

constexpr int32_t RewardWallpaper = 16;
constexpr const char* NumberPadName = "UINumberPad";

// Switches the text's whole game object and leaves its string alone; an unset reference is
// skipped.
void ShowText(const engine::Ref<engine::ui::Text>& text, bool on)
{
    if (text)
        text->GameObject().SetActive(on);
}

// Keeps the order of the rewards. An empty list gives a popup without entries, which is also the
// result for a reply that has no response data.
std::shared_ptr<Msg_Popup_Reward> RewardPopup(const std::vector<Network::RewardInfo>& rewards)
{
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    return popup;
}

} // namespace

void UILobby_TradePopup::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Lobby_TradePopUp_Enter);
    AddListener(MessageID::Event_NumberPad_InputNumber);
    AddListener(MessageID::Response_Net_Packet);
    // The click handlers hold this reference and test it at the click, because a button's listener
    // may outlive the popup and a captured raw pointer would then dangle.
    engine::Ref<UILobby_TradePopup> self(this);
    // The member pointer selects the handler, so the buttons share one guard; a button that isn't
    // set gets no listener.
    const auto bind = [self](const engine::Ref<engine::ui::Button>& button, void (UILobby_TradePopup::*action)()) {
        if (button)
            button->OnClick().AddListener([self, action] {
                if (self)
                    (self.Get()->*action)();
            });
    };
    bind(Button_Minimum, &UILobby_TradePopup::OnClickMin);
    bind(Button_Minus, &UILobby_TradePopup::OnClickMinus);
    bind(Button_Add, &UILobby_TradePopup::OnClickAdd);
    bind(Button_Maximum, &UILobby_TradePopup::OnClickMax);
    bind(Button_KeyPad, &UILobby_TradePopup::OnClickKeyPad);
    bind(Button_Trade, &UILobby_TradePopup::OnClickTrade);
}

void UILobby_TradePopup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Lobby_TradePopUp_Enter:
        // A payload that yields no int32_t leaves the popup unchanged.
        if (const int32_t* type = data.As<int32_t>())
            SetTradeInfo(static_cast<PopupType>(*type));
        break;
    case MessageID::Event_NumberPad_InputNumber:
        if (const int32_t* input = data.As<int32_t>())
        {
            // Clamped before it is stored, so the cost is drawn for the accepted count: with 7
            // purchases left in the Active kind, an entry of 50 becomes 7.
            _purchaseCount = InputCheck(*input);
            UpdateCost();
        }
        break;
    case MessageID::Response_Net_Packet:
    {
        const auto packet = data.As<Network::Packet_Base>();
        if (!packet)
            break;
        // Replies are told apart by packet class. One that matches neither cast belongs to another
        // screen's request and changes nothing here.
        if (auto cash = std::dynamic_pointer_cast<Network::Packet_ShopPCashToCash>(packet))
        {
            const auto popup = RewardPopup(cash->ResponseData() ? cash->ResponseData()->rewards
                                                                 : std::vector<Network::RewardInfo>{});
            // The pop goes out before the reward dialog so that it applies to this popup and not
            // to the dialog that follows.
            SendMessage(MessageID::Call_UI_Pop);
            SendMessage(MessageID::Call_Popup_ShowDialog_Reward, popup);
        }
        else if (auto exchange = std::dynamic_pointer_cast<Network::Packet_ShopExchange>(packet))
        {
            const std::vector<Network::RewardInfo> rewards =
                exchange->ResponseData() ? exchange->ResponseData()->rewards : std::vector<Network::RewardInfo>{};
            // The search stops at the first wallpaper; a second one in the same reply would not be
            // presented by its effect.
            const auto wallpaper = std::find_if(rewards.begin(), rewards.end(),
                                                [](const Network::RewardInfo& r) { return r.type == RewardWallpaper; });
            SendMessage(MessageID::Call_UI_Pop);
            if (wallpaper != rewards.end())
            {
                for (const auto& row : Table_Manager::Instance().GetDataList<Table_Background_img_info>())
                    if (row->index == wallpaper->id)
                    {
                        // The effect popup named by the row takes the place of the reward dialog,
                        // so the return skips the dialog below.
                        SendMessage(MessageID::Call_UI_Push_Popup, row->reward_effect_name);
                        return;
                    }
                // Without its row the wallpaper cannot be presented: the reward dialog names it.
                LogManager::LogError("UILobby_TradePopup: no wallpaper row " + std::to_string(wallpaper->id));
            }
            SendMessage(MessageID::Call_Popup_ShowDialog_Reward, RewardPopup(rewards));
        }
        break;
    }
    default: break;
    }
}

// Without a row the price is 0, a value Limit has to handle before it divides.
int32_t UILobby_TradePopup::PriceCount() const
{
    return _table ? _table->price_count : 0;
}

// A sell_count of 10 with 3 bought leaves 7. The result is negative when more was bought than the
// row allows, so Limit floors it at 0.
int32_t UILobby_TradePopup::RemainingPurchases() const
{
    if (!_table)
        return 0;
    const int32_t bought = _userData ? _userData->GetExchangeShopPurchaseCount(_table->id) : 0;
    return _table->sell_count - bought;
}

int32_t UILobby_TradePopup::Limit() const
{
    switch (_curType)
    {
    case PopupType::Meteor: return _userData ? _userData->PDiamond() : 0;
    case PopupType::Gold:
    {
        // As many units as the diamonds pay for at the row's price.
        const int32_t diamonds = _userData ? _userData->Diamond() : 0;
        // The division drops the remainder: 250 diamonds at a price of 60 allow 4 units. A price
        // of 0 or less can't be divided by, and the balance itself becomes the limit.
        const int32_t price = PriceCount();
        return price > 0 ? diamonds / price : diamonds;
    }
    // This kind is bounded by purchases, not by the balance; OnClickTrade compares the diamonds
    // separately.
    case PopupType::Active: return std::max(0, RemainingPurchases());
    case PopupType::MazeTicket: break;
    }
    return 0;
}

// Stores the kind first because UpdateCost chooses its formula by it. Meteor needs no table row
// and returns early, Active and Gold share the row-based part, and MazeTicket changes no label.
void UILobby_TradePopup::SetTradeInfo(PopupType type)
{
    _curType = type;
    if (type == PopupType::Meteor)
    {
        kit::SetText(TMP_Title, kit::Text("ui_exchange_meteor_title"));
        kit::SetText(TMP_Notice, kit::Text("ui_exchange_meteor_notice"));
        ShowText(TMP_TradeAbleCount, false);
        kit::SetText(TMP_CostName, GameUtil::GetRewardName(ID_Currency::CashDiamond, 0));
        for (const auto& name : TMP_ProductionName)
            kit::SetText(name, GameUtil::GetRewardName(ID_Currency::Diamond, 0));
        kit::SetText(TMP_MaxQuantity, "Max " + std::to_string(_userData ? _userData->PDiamond() : 0));
        UpdateCost();
        if (Slot_ButtonCost)
            Slot_ButtonCost->Set(ID_Currency::CashDiamond, 0, 0, false, true);
        if (Slot_Cost)
            Slot_Cost->Set(ID_Currency::CashDiamond, 0, 1, false, true);
        // The slots show the rate for one unit: 1 paid diamond against the cash_per_pcash of the
        // server settings.
        if (Slot_Item)
            Slot_Item->Set(ID_Currency::Diamond, 0, GameDefine::Instance().ServerSetting.cash_per_pcash, false, true);
        // Lifts a dim left by an earlier kind. Meteor stays usable with an empty balance, and
        // OnClickTrade answers that with a toast.
        SetDim(false);
        return;
    }
    if (type != PopupType::Active && type != PopupType::Gold)
        return;
    kit::SetText(TMP_Title, kit::Text("ui_exchange_stamina_title"));
    kit::SetText(TMP_Notice, kit::Text("ui_exchange_stamina_notice"));
    const int32_t goodsType = type == PopupType::Active ? ID_Currency::Heart : ID_Currency::Gold;
    // Dropped before the search, so a failed lookup can't leave the previous kind's row to be
    // priced and bought.
    _table.reset();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop_exchange>())
        if (row->page_type == ShopTradeType && row->goods_type == goodsType)
        {
            // The first row matching both page and goods type wins, so the table's order decides
            // between duplicates.
            _table = row;
            break;
        }
    // Without a row the remaining labels, slots and dim state keep their earlier values, and
    // OnClickTrade sends nothing.
    if (!_table)
        return;
    kit::SetText(TMP_CostName, GameUtil::GetRewardName(ID_Currency::Diamond, 0));
    const int32_t bought = _userData ? _userData->GetExchangeShopPurchaseCount(_table->id) : 0;
    if (type == PopupType::Active)
        // The counter names the period the row's limit comes back by (`sell_type`), as the
        // server resets it: the stamina row's weekly limit reads as this week's.
        kit::SetText(TMP_TradeAbleCount, shop_goods::LimitText(_table->sell_type, bought, _table->sell_count));
    else
        kit::SetText(TMP_TradeAbleCount, std::string());
    const std::string goods = GameUtil::GetRewardName(_table->goods_type, _table->goods_id) + " x" +
                              GameUtil::ToNumberText(_table->goods_count);
    for (const auto& name : TMP_ProductionName)
        kit::SetText(name, goods);
    kit::SetText(TMP_MaxQuantity, "Max " + std::to_string(_table->sell_count - bought));
    // A sell_count of 0 hides the maximum, which would read "Max 0" with nothing bought.
    ShowText(TMP_MaxQuantity, _table->sell_count != 0);
    UpdateCost();
    if (Slot_ButtonCost)
        Slot_ButtonCost->Set(_table->price_type, _table->price_id, 0, false, true);
    // Stays at the price of one unit, while TMP_CostValue follows the count.
    if (Slot_Cost)
        Slot_Cost->Set(_table->price_type, _table->price_id, _table->price_count, false, true);
    if (Slot_Item)
        Slot_Item->Set(_table->goods_type, _table->goods_id, _table->goods_count, false, true);
    const int32_t diamonds = _userData ? _userData->Diamond() : 0;
    // Dims when not even one unit can be paid, such as 50 diamonds at a price of 60, or when
    // Active has no purchases left. Gold is judged by the balance alone.
    SetDim(diamonds < _table->price_count || (type == PopupType::Active && _table->sell_count - bought <= 0));
}

// Keeps the overlay, the buttons and _dimmed in step. The list holds addresses of the references,
// so each is tested before its button is used.
void UILobby_TradePopup::SetDim(bool dimmed)
{
    _dimmed = dimmed;
    if (ButtonDim)
        ButtonDim->SetActive(dimmed);
    for (const auto* button : {&Button_Add, &Button_KeyPad, &Button_Maximum, &Button_Minimum, &Button_Minus,
                               &Button_Trade})
        if (*button)
            (*button)->SetInteractable(!dimmed);
}

int32_t UILobby_TradePopup::InputCheck(int32_t input) const
{
    if (input < 1)
        return 1;
    // Active may fall to 0, which OnClickTrade rejects; the other kinds keep at least 1. With a
    // limit of 0, an entry of 5 gives 0 for Active and 1 for Gold.
    if (_curType == PopupType::Active)
        return std::min(input, Limit());
    return std::min(input, std::max(1, Limit()));
}

void UILobby_TradePopup::UpdateCost()
{
    // A Meteor count is already the amount of paid diamonds, so 3 costs 3; at a row price of 60, 3
    // units cost 180.
    const int32_t cost = _curType == PopupType::Meteor ? _purchaseCount : _purchaseCount * PriceCount();
    kit::SetText(TMP_CostValue, GameUtil::ToNumberText(cost));
    kit::SetText(TMP_Quantity, std::to_string(_purchaseCount));
}

void UILobby_TradePopup::PlayButtonSound()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
}

void UILobby_TradePopup::OnClickMin()
{
    PlayButtonSound();
    _purchaseCount = 1;
    UpdateCost();
}

void UILobby_TradePopup::OnClickMinus()
{
    PlayButtonSound();
    // The floor also lifts a count of 0, which OnClickMax can leave for Active, back to 1.
    _purchaseCount = std::max(1, _purchaseCount - 1);
    UpdateCost();
}

void UILobby_TradePopup::OnClickAdd()
{
    PlayButtonSound();
    // The limit is worked out anew at each click. A count already at or above it stays as it is
    // and is not lowered.
    if (_purchaseCount + 1 <= Limit())
        ++_purchaseCount;
    UpdateCost();
}

void UILobby_TradePopup::OnClickMax()
{
    PlayButtonSound();
    const int32_t limit = Limit();
    // Active takes the limit even when it is 0; the other kinds never go below 1.
    _purchaseCount = _curType == PopupType::Active ? limit : (limit < 2 ? 1 : limit);
    UpdateCost();
}

void UILobby_TradePopup::OnClickKeyPad()
{
    PlayButtonSound();
    const std::string name =
        !TMP_ProductionName.empty() && TMP_ProductionName.front() ? TMP_ProductionName.front()->GetText() : std::string();
    // The pad is pushed before the two deliveries because they are meant for it once it is open.
    // Its answer returns as Event_NumberPad_InputNumber.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(NumberPadName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetName, engine::Payload(name)));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetNumber,
                                                            engine::Payload(_purchaseCount)));
}

// Checks the count against the balance at the moment of the click and posts at most one request.
// The row-based cost is compared in 64 bits: 50000 units at a price of 50000 make 2500000000, more
// than an int32_t holds.
void UILobby_TradePopup::OnClickTrade()
{
    PlayButtonSound();
    const int32_t pdiamonds = _userData ? _userData->PDiamond() : 0;
    const int32_t diamonds = _userData ? _userData->Diamond() : 0;
    if (_curType == PopupType::Meteor)
    {
        if (pdiamonds < _purchaseCount)
        {
            SendMessage(MessageID::Call_Popup_ShowToast, kit::Text("ui_popup_lackpdia"));
            return;
        }
        auto packet = std::make_shared<Network::Packet_ShopPCashToCash>();
        packet->RequestData()->amount = _purchaseCount;
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(std::move(packet))));
        return;
    }
    // MazeTicket, a missing row and a count of 0 end here without a toast.
    if ((_curType != PopupType::Active && _curType != PopupType::Gold) || !_table || _purchaseCount < 1)
        return;
    // Both kinds cost the row's price per unit.
    if (static_cast<int64_t>(diamonds) < static_cast<int64_t>(_purchaseCount) * _table->price_count)
    {
        SendMessage(MessageID::Call_Popup_ShowToast, kit::Text("ui_popup_lackdia"));
        return;
    }
    // Only the row id and the count are filled in; the cost compared above is not put in the
    // request.
    auto packet = std::make_shared<Network::Packet_ShopExchange>(_table->id);
    packet->RequestData()->count = _purchaseCount;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(std::move(packet))));
}
