/*
 * Runs one exchange from opening to server reply for four kinds of goods. Push delivers a
 * ProductionInfo, Open stores it in _info and fills the texts, and the buttons and number pad then
 * change _purchaseCount and redraw through UpdateCost. OnClickTrade checks the holdings and posts
 * the packet of the kind, and OnReply closes the popup and presents the rewards. Each kind reads
 * its own row in _info, so the switches for price, maximum, display and request must agree on
 * which row that is. When nothing is affordable the count opens at 0, which leads a trade click to
 * a shortage message.
 */
#include "shop/UIShop_TradePopup.h"

#include <algorithm>
#include <string>

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_ShopEvent.h"
#include "net/Packet_ShopExchange.h"
#include "net/Packet_ShopExchangeItem.h"
#include "net/Packet_ShopRandom.h"
#include "shop/RandomShopEnd.h"
#include "shop/ShopGoods.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "tables/Table_Shop_select.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/Theme.h"

namespace
{
using M = MessageID;
using Kind = UIShop_TradePopup::PopupType;
using StateKey = UIStateInfoManager::Key;

// An unset label is skipped, so callers needn't test which labels the template has.
void PopupSetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void PopupShowSlot(const engine::Ref<UICommonRewardSlot>& slot, int32_t type, int32_t id, int32_t count)
{
    if (slot)
        slot->Set(type, id, count, false, true);
}

std::string PopupText(std::string_view key)
{
    return TextManager::Instance().GetText(key);
}

// How many the player can pay for, capped by what is left of a limit (below 1: none).
int32_t PopupCapped(int64_t owned, int32_t unitPrice, int32_t limit, int32_t bought)
{
    // Guards the division; a row without a positive price counts as not purchasable.
    if (unitPrice <= 0)
        return 0;
    int64_t count = owned / unitPrice;
    // A limit below 1 means unlimited. With 1000 held at a price of 150 the player can pay for 6;
    // a limit of 5 with 2 already bought lowers that to 3.
    if (limit >= 1)
        count = std::min<int64_t>(count, static_cast<int64_t>(limit) - bought);
    // More bought than the limit allows would give a negative rest, which becomes 0; very large
    // results are cut to INT32_MAX before narrowing.
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX));
}

// The purchase list holds an id once per purchase, so its occurrences are the number bought: {4,
// 7, 4} gives 2 for id 4. Without activity info nothing counts as bought.
int32_t PopupSelectPurchases(const Data_User* user, int32_t id)
{
    if (user == nullptr || !user->ActivityInfo())
        return 0;
    const auto& list = user->ActivityInfo()->event_shop_purchases;
    return static_cast<int32_t>(std::count(list.begin(), list.end(), id));
}

// Each packet class has its own response data, so the classes are tried in turn. A reply without
// response data, or a packet of another class, yields an empty list. A new kind of exchange packet
// needs a branch here and in the test at the start of OnReply.
std::vector<Network::RewardInfo> PopupRewardsOf(const Network::Packet_Base& packet)
{
    if (const auto* exchange = dynamic_cast<const Network::Packet_ShopExchange*>(&packet))
        return exchange->ResponseData() ? exchange->ResponseData()->rewards : std::vector<Network::RewardInfo>{};
    if (const auto* event = dynamic_cast<const Network::Packet_ShopEvent*>(&packet))
        return event->ResponseData() ? event->ResponseData()->rewards : std::vector<Network::RewardInfo>{};
    if (const auto* random = dynamic_cast<const Network::Packet_ShopRandom*>(&packet))
        return random->ResponseData() ? random->ResponseData()->rewards : std::vector<Network::RewardInfo>{};
    if (const auto* item = dynamic_cast<const Network::Packet_ShopExchangeItem*>(&packet))
        return item->ResponseData() ? item->ResponseData()->rewards : std::vector<Network::RewardInfo>{};
    return {};
}
} // namespace

void UIShop_TradePopup::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_Shop_TradePopUp_Enter);
    AddListener(M::Event_NumberPad_InputNumber);
    // This message isn't limited to the popup's own requests; OnReply picks out the packet classes
    // it handles.
    AddListener(M::Response_Net_Packet);
    shop_goods::BindClick(Button_Minimum.Get(), this, &UIShop_TradePopup::OnClickMin);
    shop_goods::BindClick(Button_Minus.Get(), this, &UIShop_TradePopup::OnClickMinus);
    shop_goods::BindClick(Button_Add.Get(), this, &UIShop_TradePopup::OnClickAdd);
    shop_goods::BindClick(Button_Maximum.Get(), this, &UIShop_TradePopup::OnClickMax);
    shop_goods::BindClick(Button_KeyPad.Get(), this, &UIShop_TradePopup::OnClickKeyPad);
    shop_goods::BindClick(Button_Trade.Get(), this, &UIShop_TradePopup::OnClickTrade);
}

void UIShop_TradePopup::OnDestroyImpl()
{
    // A random-shop trade holds the mark from its opening to here.
    if (_info && _info->Type == Kind::Random)
        UIStateInfoManager::Instance().Remove(StateKey::RandomShopTradePopup);
    UIBase::OnDestroyImpl();
}

void UIShop_TradePopup::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    _userData = std::move(userData);
}

// Only the stored pointer changes. The labels stay as they are, while the next click computes its
// maximum and checks from the new holdings.
void UIShop_TradePopup::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    _userData = std::move(userData);
}

void UIShop_TradePopup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Shop_TradePopUp_Enter:
        // A payload of another type is ignored; until a ProductionInfo arrives, pad input and
        // trade clicks have no effect on the count or the server.
        if (auto info = data.As<ProductionInfo>())
            Open(std::move(info));
        break;
    case M::Event_NumberPad_InputNumber:
        if (const int32_t* input = data.As<int32_t>(); input && _info)
        {
            // The pad's number is brought into range before it is stored, since UpdateCost shows
            // the count as it stands.
            _purchaseCount = InputCheck(*input);
            UpdateCost();
        }
        break;
    case M::Response_Net_Packet:
        if (auto packet = data.As<Network::Packet_Base>())
            OnReply(packet);
        break;
    default: break;
    }
}

// The order matters: the popup is pushed first, then its info is handed over for delivery after
// the push, so that the new popup is there to receive it. Both go out immediately through the
// caller's listener.
void UIShop_TradePopup::Push(MessageListener& sender, std::shared_ptr<ProductionInfo> info)
{
    sender.SendMessageImmediate(M::Call_UI_Push_Popup, std::string(PopupName));
    sender.SendMessageImmediate(M::Call_UI_MessageAfterPush, std::make_shared<Msg_DeliveryData>(
                                                                 M::Event_Shop_TradePopUp_Enter, engine::Payload(std::move(info))));
}

// The type picks the balance, and id matters only for Item. An unlisted type counts as 0 held,
// which also makes the maximum for such a price 0.
int64_t UIShop_TradePopup::Owned(const Data_User* user, int32_t type, int32_t id)
{
    if (user == nullptr)
        return 0;
    switch (type)
    {
    case ID_Currency::Diamond: return user->Diamond();
    case ID_Currency::Gold: return user->Gold();
    case ID_Currency::Item: return user->GetItemCount(id);
    case ID_Currency::GuildCoin: return user->GuildCoin();
    case ID_Currency::PvPCoin: return user->PvPCoin();
    case ID_Currency::Arena3Coin: return user->PvP3vs3Coin();
    case ID_Currency::CashDiamond: return user->PDiamond();
    default: return 0;
    }
}

// Gives 0 both for goods that aren't an exchange row and for an exchange row whose table entry is
// absent.
int32_t UIShop_TradePopup::ProductionInfo::ExchangeRowPriceType() const
{
    return IsExchangeRow() && TableShop ? TableShop->price_type : 0;
}

// Feeds PopupCapped with the holdings, unit price, limit and number bought for the current kind.
// It is computed afresh on each call, so it follows updated user data. A missing info or row gives
// 0.
int32_t UIShop_TradePopup::GetMaxPurchasCount() const
{
    if (!_info)
        return 0;
    const Data_User* user = _userData.get();
    switch (_info->Type)
    {
    case Kind::Random:
        if (!_info->ItemInfo)
            return 0;
        // Random-shop goods are priced in gold, with the limit and the number bought taken from
        // the item itself.
        return PopupCapped(Owned(user, ID_Currency::Gold, 0), _info->ItemInfo->gold, _info->ItemInfo->stock,
                      _info->ItemInfo->purchase);
    case Kind::Comomon:
        if (!_info->TableShop)
            return 0;
        return PopupCapped(Owned(user, _info->TableShop->price_type, _info->TableShop->price_id),
                      _info->TableShop->price_count, _info->TableShop->sell_count,
                      user != nullptr ? user->GetExchangeShopPurchaseCount(_info->TableShop->id) : 0);
    case Kind::HolloweenPumpkin:
        if (!_info->TablePumpkinShop)
            return 0;
        return PopupCapped(Owned(user, ID_Currency::Item, _info->TablePumpkinShop->price_id),
                      _info->TablePumpkinShop->price_count, _info->TablePumpkinShop->sell_count,
                      PopupSelectPurchases(user, _info->TablePumpkinShop->id));
    case Kind::ItemExchange:
        if (!_info->TableItem)
            return 0;
        // Item exchanges have no purchase limit, so the two zeros leave only the holdings as a
        // cap: 25 held at a price of 10 allows 2.
        return PopupCapped(Owned(user, ID_Currency::Item, _info->TableItem->price_id), _info->TableItem->price_count, 0, 0);
    }
    return 0;
}

// Brings typed numbers into range: with a maximum of 7, an input of 0 becomes 1 and 20 becomes 7.
int32_t UIShop_TradePopup::InputCheck(int32_t input) const
{
    if (input < 1)
        return 1;
    return std::min(input, GetMaxPurchasCount());
}

// Reads the price of one trade from the same row as GetMaxPurchasCount; if the two differed, the
// offered maximum and the checked total would no longer match.
int32_t UIShop_TradePopup::UnitPrice() const
{
    if (!_info)
        return 0;
    switch (_info->Type)
    {
    case Kind::Random: return _info->ItemInfo ? _info->ItemInfo->gold : 0;
    case Kind::Comomon: return _info->TableShop ? _info->TableShop->price_count : 0;
    case Kind::HolloweenPumpkin: return _info->TablePumpkinShop ? _info->TablePumpkinShop->price_count : 0;
    case Kind::ItemExchange: return _info->TableItem ? _info->TableItem->price_count : 0;
    }
    return 0;
}

// Expects a non-null info, which OnMessage has tested. It is stored first because the maximum and
// the unit price are both read through _info.
void UIShop_TradePopup::Open(std::shared_ptr<ProductionInfo> info)
{
    _info = std::move(info);
    const int32_t maximum = GetMaxPurchasCount();
    // Starts at one trade if the player can pay for it and the limit allows it, otherwise at 0,
    // which UpdateCost and OnClickTrade treat as a shortage.
    _purchaseCount = maximum != 0 ? 1 : 0;
    PopupSetText(TMP_CostName, GameUtil::GetRewardName(_info->CostType, _info->CostID));
    std::string name;
    // Writes the limit text even when the label gets disabled, so a text from an earlier opening
    // doesn't linger.
    const auto counter = [this](bool shown, const std::string& text) {
        PopupSetText(TMP_TradeAbleCount, text);
        if (TMP_TradeAbleCount)
            TMP_TradeAbleCount->SetEnabled(shown);
    };
    switch (_info->Type)
    {
    case Kind::Random:
    {
        // OnDestroyImpl removes this mark only if _info still says Random, so the kind must not
        // change while the popup is open.
        UIStateInfoManager::Instance().SetInfo(StateKey::RandomShopTradePopup, engine::Payload(int32_t{0}));
        const auto& item = _info->ItemInfo;
        // A missing item or reward falls back to a default RewardInfo, so the name and slot calls
        // below need no tests of their own.
        const Network::RewardInfo reward = item && item->reward ? *item->reward : Network::RewardInfo{};
        counter(true, item ? shop_goods::Format("ui_purchaseable", item->purchase, item->stock) : std::string());
        name = GameUtil::GetRewardName(reward.type, reward.id);
        PopupShowSlot(Slot_ButtonCost, _info->CostType, _info->CostID, 0);
        // The slots show the price of a single trade; the total for the chosen count is written by
        // UpdateCost.
        PopupShowSlot(Slot_Cost, _info->CostType, _info->CostID, item ? item->gold : 0);
        PopupShowSlot(Slot_Item, reward.type, reward.id, reward.amount);
        break;
    }
    case Kind::Comomon:
    case Kind::HolloweenPumpkin:
    {
        // Both rows carry the same goods and price columns.
        const auto fill = [&](const auto& row, int32_t sellType, int32_t bought) {
            // A sell_count of 0 means no limit, as in PopupCapped, so the counter is hidden.
            counter(row.sell_count != 0, shop_goods::LimitText(sellType, bought, row.sell_count));
            name = GameUtil::GetRewardName(row.goods_type, row.goods_id) + " x" + GameUtil::NumberToText(row.goods_count);
            PopupShowSlot(Slot_ButtonCost, row.price_type, row.price_id, 0);
            PopupShowSlot(Slot_Cost, row.price_type, row.price_id, row.price_count);
            PopupShowSlot(Slot_Item, row.goods_type, row.goods_id, row.goods_count);
        };
        // The info may lack the row its kind needs; the name and the slots are then not filled.
        if (_info->Type == Kind::Comomon && _info->TableShop)
            fill(*_info->TableShop, _info->TableShop->sell_type,
                 _userData ? _userData->GetExchangeShopPurchaseCount(_info->TableShop->id) : 0);
        else if (_info->Type == Kind::HolloweenPumpkin && _info->TablePumpkinShop)
            fill(*_info->TablePumpkinShop, 0, PopupSelectPurchases(_userData.get(), _info->TablePumpkinShop->id));
        break;
    }
    case Kind::ItemExchange:
        // This kind has no limit to count down, in line with the zeros passed in
        // GetMaxPurchasCount.
        counter(false, std::string());
        if (const auto& row = _info->TableItem)
        {
            name = GameUtil::GetRewardName(ID_Currency::Item, row->goods_id) + " x" +
                   GameUtil::NumberToText(row->goods_count);
            PopupShowSlot(Slot_ButtonCost, ID_Currency::Item, row->price_id, 0);
            PopupShowSlot(Slot_Cost, ID_Currency::Item, row->price_id, row->price_count);
            PopupShowSlot(Slot_Item, ID_Currency::Item, row->goods_id, row->goods_count);
        }
        break;
    }
    for (const auto& label : TMP_ProductionName)
        PopupSetText(label, name);
    PopupSetText(TMP_MinQuantity, "Min " + GameUtil::NumberToText(GetMinPurchasCount()));
    PopupSetText(TMP_MaxQuantity, "Max " + GameUtil::NumberToText(maximum));
    // Comes last because it reads both _info and the starting count set above.
    UpdateCost();
}

// Redraws cost and quantity; whatever changes _purchaseCount has to call it, or the labels keep
// showing the old count.
void UIShop_TradePopup::UpdateCost()
{
    const int32_t unit = UnitPrice();
    // At count 0 the price of one trade is shown in the shortage colour instead of a total of 0: a
    // unit price of 300 shows a tinted 300, while count 4 shows 1200. The product is taken in 64
    // bits and clamped, so 2,000,000 times 2,000 shows 2147483647 and doesn't overflow.
    if (_purchaseCount == 0)
        PopupSetText(TMP_CostValue, kit::Tinted(GameUtil::NumberToText(unit), Theme::AmountShort));
    else
        PopupSetText(TMP_CostValue, GameUtil::NumberToText(static_cast<int32_t>(
                                   std::clamp<int64_t>(static_cast<int64_t>(unit) * _purchaseCount, 0, INT32_MAX))));
    PopupSetText(TMP_Quantity, std::to_string(_purchaseCount));
}

void UIShop_TradePopup::OnClickMin()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    _purchaseCount = GetMinPurchasCount();
    UpdateCost();
}

void UIShop_TradePopup::OnClickMinus()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    // Clicking at the minimum leaves the count there.
    _purchaseCount = std::max(_purchaseCount - 1, GetMinPurchasCount());
    UpdateCost();
}

void UIShop_TradePopup::OnClickAdd()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    // The maximum is worked out again on each click: at 3 of 3 the count stays 3, and if the
    // holdings have shrunk since, it drops to the new maximum.
    _purchaseCount = std::min(_purchaseCount + 1, GetMaxPurchasCount());
    UpdateCost();
}

void UIShop_TradePopup::OnClickMax()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    _purchaseCount = GetMaxPurchasCount();
    UpdateCost();
}

// Opens the number pad with the goods name and the current count. The answer doesn't return here
// but arrives as Event_NumberPad_InputNumber and passes through InputCheck.
void UIShop_TradePopup::OnClickKeyPad()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    // Open keeps the name nowhere but in the labels, so it is read back from the first one;
    // without a label the pad gets an empty name.
    const std::string name =
        !TMP_ProductionName.empty() && TMP_ProductionName.front() ? TMP_ProductionName.front()->GetText() : std::string();
    // The pad has to be pushed before the two deliveries, which are meant for it.
    SendMessageImmediate(M::Call_UI_Push_Popup, std::string("UINumberPad"));
    SendMessageImmediate(M::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(M::Call_NumberPad_SetName, engine::Payload(name)));
    SendMessageImmediate(M::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(M::Call_NumberPad_SetNumber, engine::Payload(_purchaseCount)));
}

void UIShop_TradePopup::LackMaterial(int32_t type, int32_t id)
{
    std::string text = PopupText("ui_popup_lackmaterial");
    // Replaces the first "{0}", three characters long, with the goods name; a text without the
    // placeholder is shown unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, GameUtil::GetRewardName(type, id));
    SendMessage(M::Call_Popup_ShowToast, text);
}

// Hands the packet over as a message and doesn't wait; the outcome comes back through
// Response_Net_Packet and OnReply.
void UIShop_TradePopup::Post(std::shared_ptr<Network::Packet_Base> packet)
{
    SendMessage(M::Request_Net_Packet, engine::Payload(std::move(packet)));
}

void UIShop_TradePopup::OnClickTrade()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
    if (!_info)
        return;
    // Multiplied in 64 bits so a high price and count can't overflow. A missing row makes this 0,
    // which is why each case still tests its row before sending.
    const int64_t total = static_cast<int64_t>(UnitPrice()) * _purchaseCount;
    switch (_info->Type)
    {
    case Kind::Random:
    {
        if (_purchaseCount < 1)
        {
            SendMessage(M::Call_Popup_ShowDialog_LackGold);
            return;
        }
        auto& state = UIStateInfoManager::Instance();
        const engine::Payload stored = state.GetInfo(StateKey::RandomShopCheckNextOpenDate);
        // An end date is compared only if one is stored. Once it has passed, the stored date is
        // dropped, the player is told and the popup closes without a request.
        if (const auto* end = stored.As<std::string>(); end && random_shop::Passed(*end, "UIShop_TradePopup"))
        {
            state.Remove(StateKey::RandomShopCheckNextOpenDate);
            SendMessage(M::Call_Popup_ShowToast, PopupText("ui_randomshop_end"));
            SendMessage(M::Call_UI_Pop);
            return;
        }
        if (!_info->ItemInfo)
            return;
        // Checked again at the click, since the holdings may have changed after the count was
        // chosen.
        if (Owned(_userData.get(), ID_Currency::Gold, 0) < total)
        {
            SendMessage(M::Call_Popup_ShowToast, PopupText("ui_popup_lackgold"));
            return;
        }
        // The request is given the goods id and the count; the price isn't set here.
        auto packet = std::make_shared<Network::Packet_ShopRandom>(_info->ItemInfo->data_id);
        packet->RequestData()->count = _purchaseCount;
        Post(std::move(packet));
        return;
    }
    case Kind::Comomon:
    {
        const auto& row = _info->TableShop;
        if (!row)
            return;
        static constexpr int32_t Checked[] = {ID_Currency::Diamond,   ID_Currency::Gold,    ID_Currency::Item,
                                              ID_Currency::GuildCoin, ID_Currency::PvPCoin, ID_Currency::Arena3Coin};
        // Only price types in the list are compared with the holdings; for another type a count of
        // at least 1 is enough to go on.
        const bool checked = std::find(std::begin(Checked), std::end(Checked), row->price_type) != std::end(Checked);
        // At a price of 50 and a count of 3 the total is 150, so with 120 held the player gets the
        // shortage toast and no request is sent.
        if (_purchaseCount < 1 || (checked && Owned(_userData.get(), row->price_type, row->price_id) < total))
        {
            LackMaterial(row->price_type, row->price_id);
            return;
        }
        auto packet = std::make_shared<Network::Packet_ShopExchange>(row->id);
        packet->RequestData()->count = _purchaseCount;
        Post(std::move(packet));
        return;
    }
    case Kind::HolloweenPumpkin:
    {
        const auto& row = _info->TablePumpkinShop;
        if (!row)
            return;
        // The price counts as an item here, just as in GetMaxPurchasCount, so both look at the
        // same holdings.
        if (_purchaseCount < 1 || Owned(_userData.get(), ID_Currency::Item, row->price_id) < total)
        {
            LackMaterial(row->price_type, row->price_id);
            return;
        }
        auto packet = std::make_shared<Network::Packet_ShopEvent>(row->id);
        packet->RequestData()->count = _purchaseCount;
        Post(std::move(packet));
        return;
    }
    case Kind::ItemExchange:
    {
        const auto& row = _info->TableItem;
        if (!row)
            return;
        // With no limit for this kind, a count of 0 means that the player can't pay for even one
        // trade.
        if (_purchaseCount < 1 || Owned(_userData.get(), ID_Currency::Item, row->price_id) < total)
        {
            LackMaterial(ID_Currency::Item, row->price_id);
            return;
        }
        // The item exchange's own call, by the row's number.
        auto packet = std::make_shared<Network::Packet_ShopExchangeItem>(row->index);
        packet->RequestData()->count = _purchaseCount;
        Post(std::move(packet));
        return;
    }
    }
}

// Acts on replies of the four exchange packet classes while an info is present and ignores the
// rest. A wallpaper from a shop exchange gets its own reveal popup; in other cases the rewards go
// into the common dialog.
void UIShop_TradePopup::OnReply(const std::shared_ptr<Network::Packet_Base>& packet)
{
    // Kept apart from the general test because only this reply class is searched for a wallpaper.
    const bool exchange = dynamic_cast<const Network::Packet_ShopExchange*>(packet.get()) != nullptr;
    const bool handled = exchange || dynamic_cast<const Network::Packet_ShopEvent*>(packet.get()) != nullptr ||
                         dynamic_cast<const Network::Packet_ShopRandom*>(packet.get()) != nullptr ||
                         dynamic_cast<const Network::Packet_ShopExchangeItem*>(packet.get()) != nullptr;
    if (!handled || !_info)
        return;
    const std::vector<Network::RewardInfo> rewards = PopupRewardsOf(*packet);
    if (exchange)
    {
        const auto wallpaper = std::find_if(rewards.begin(), rewards.end(),
                                            [](const Network::RewardInfo& r) { return r.type == ID_Currency::LobbyBack; });
        if (wallpaper != rewards.end())
        {
            // Finds the background row whose index equals the reward's id; the lambda lets the
            // search return from inside the loop and gives null when no row matches.
            const auto row = [&]() -> std::shared_ptr<const Table_Background_img_info> {
                for (const auto& r : Table_Manager::Instance().GetDataList<Table_Background_img_info>())
                    if (r->index == wallpaper->id)
                        return r;
                return nullptr;
            }();
            // The template is looked up before anything closes, so a missing reveal still leaves
            // the way to the reward dialog open.
            if (row && engine::Templates::Exists("UI/" + row->reward_effect_name))
            {
                // Popping first removes this popup; after the push, the reveal would be the one on
                // top.
                SendMessage(M::Call_UI_Pop);
                SendMessage(M::Call_UI_Push_Popup, row->reward_effect_name);
                // The reveal takes the place of the reward dialog, so the code below must not run
                // as well.
                return;
            }
            // Without a reveal to push, the reward dialog names the wallpaper.
            engine::Log::Warning("UIShop_TradePopup: wallpaper " + std::to_string(wallpaper->id) +
                                 " has no reveal popup; showing the reward dialog");
        }
    }
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    // As with the reveal, this popup closes before the next one is asked for.
    SendMessage(M::Call_UI_Pop);
    SendMessage(M::Call_Popup_ShowDialog_Reward, popup);
}
