/*
 * Runs the detail popup from the opening event to the purchase. An event supplies a goods row or a
 * vault entry, its rewards are flattened into lines for the vertical list, and the header is
 * filled from the row. The buttons then post a packet, request a product or raise the locker
 * event. Replies come back through OnMessage, where _info and _sent decide whether they belong
 * here.
 */
#include "shop/UIShopDetail_List.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "net/Packet_ShopGeneral.h"
#include "net/Packet_Vaults.h"
#include "shop/GachaShared.h"
#include "shop/UIShopGoodsList.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using namespace shop_goods;

// The pointer is taken by value, so a caller that passes _sent keeps its own reference for the
// identity check in OnMessage.
void PostPacket(MessageListener& sender, std::shared_ptr<Network::Packet_Base> packet)
{
    sender.SendMessage(M::Request_Net_Packet, engine::Payload(std::move(packet)));
}
} // namespace

void UIShopDetail_List::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    BindClick(Button_Ok.Get(), this, &UIShopDetail_List::OnClickBuy);
    BindClick(Button_Get.Get(), this, &UIShopDetail_List::OnClickGet);
    BindClick(Button_Cancel.Get(), this, &UIShopDetail_List::OnClickCancel);
    BindClick(Button_Detail.Get(), this, &UIShopDetail_List::Click);
}

void UIShopDetail_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (M id : {M::Event_Shop_Production_Detail, M::Event_Shop_Vault_Detail, M::Response_Shop_Commodity,
                 M::Response_Net_Packet})
        AddListener(id);
}

void UIShopDetail_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Shop_Production_Detail:
        // A payload that does not yield a row leaves the popup as it was.
        if (auto row = data.As<Table_Shop>())
            SetRow(std::move(row));
        break;
    case M::Event_Shop_Vault_Detail:
        if (auto vault = data.As<Network::VaultInfo>())
            SetVault(*vault);
        break;
    case M::Response_Shop_Commodity: {
        // Only the answer for this popup's own product: another purchase's answer is not ours.
        const auto* product = data.As<std::string>();
        // An empty product id is refused first, since it would otherwise match a shown row that
        // has no product.
        if (product == nullptr || product->empty() || !_info || _info->product_id != *product)
            break;
        // The order matters: this popup goes, the result popup comes, and the row id is sent as a
        // message for after the push so that it reaches the new popup.
        SendMessage(M::Call_UI_Pop);
        SendMessage(M::Call_UI_Push, std::string("UIShop_ResultPopup"));
        SendMessage(M::Call_UI_MessageAfterPush,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(M::Event_Shop_Result, _info->id)));
        break;
    }
    case M::Response_Net_Packet: {
        auto packet = data.As<Network::Packet_Base>();
        // The packets are compared by address, so this relies on the reply arriving in the same
        // object that was posted. Another general purchase has a different object and is ignored.
        if (!packet || !_sent || packet.get() != _sent.get() || packet->PacketID != Network::PacketID::ShopGeneral)
            break;
        // Once cleared, the same reply delivered again fails the check above and cannot pop a
        // second window.
        _sent.reset();
        SendMessage(M::Call_UI_Pop);
        auto popup = std::make_shared<Msg_Popup_Reward>();
        if (auto reply = data.As<Network::Packet_ShopGeneral>(); reply && reply->ResponseData())
            for (const auto& reward : reply->ResponseData()->rewards)
                popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
        SendMessage(M::Call_Popup_ShowDialog_Reward, engine::Payload(popup));
        break;
    }
    default:
        break;
    }
}

// Dropping the vault entry makes OnClickGet do nothing while a plain row is shown. Without a model
// the lines carry no double mark.
void UIShopDetail_List::SetRow(Row row)
{
    _info = std::move(row);
    _vault.reset();
    const bool doubleEvent = _userData && DoubleBonus(*_info, *_userData);
    BuildLines(GoodsOf(*_info), doubleEvent);
    SetInfo();
}

// Keeps its own copy of the entry, because OnClickGet needs it after the message is gone. The
// rewards come from the vault, but name, price and icon come from the product's row; if no row is
// found, the lines are still built and the header stays blank.
void UIShopDetail_List::SetVault(const Network::VaultInfo& vault)
{
    _vault = std::make_shared<Network::VaultInfo>(vault);
    _info = RowOfProduct(vault.product_id);
    std::vector<Goods> rewards;
    for (const auto& reward : vault.rewards)
        rewards.push_back({reward.type, reward.id, reward.amount});
    // The entry counts as doubled when the row has the event flag and the first stored amount
    // differs from the row's own: 200 in the vault against 100 in the row is marked, 100 against
    // 100 is not.
    const bool doubleEvent =
        _info && _info->double_event == 1 && !vault.rewards.empty() && _info->goods1_count != vault.rewards.front().amount;
    BuildLines(rewards, doubleEvent);
    SetInfo();
    kit::Show(BuyButton, false);
    kit::Show(GetButton, true);
}

// A plain reward gives one line and a booster gives three, taken from its repeat row, so one of
// each makes four lines. Booster lines carry the delivery script and never the double mark.
void UIShopDetail_List::BuildLines(const std::vector<Goods>& rewards, bool doubleEvent)
{
    // Lines gather in a local vector, so the early return for an unknown booster leaves both
    // _lines and the list on screen untouched.
    std::vector<ProductionInfo> lines;
    for (const Goods& reward : rewards)
    {
        if (reward.count <= 0)
            continue;
        if (reward.type != ID_Currency::Booster)
        {
            lines.push_back({reward.id, reward.type, reward.count, doubleEvent, {}});
            continue;
        }
        const auto booster = Table_Manager::Instance().GetData<Table_Repeat_goods>(reward.id);
        if (!booster)
            return; // the list is left as it was
        for (const Goods& line : {Goods{booster->repeat_goods_type, booster->repeat_goods_id, booster->repeat_goods_count},
                                  Goods{booster->repeat_goods_type1, booster->repeat_goods_id1, booster->repeat_goods_count1},
                                  Goods{booster->repeat_goods_type2, booster->repeat_goods_id2, booster->repeat_goods_count2}})
            lines.push_back({line.id, line.type, line.count, false, booster->repeat_script});
    }
    _lines = std::move(lines);
    DataList data;
    // The list receives copies, so its items do not depend on _lines staying alive.
    for (const auto& line : _lines)
        data.emplace_back(std::make_shared<ProductionInfo>(line));
    Reset();
    Set(88, -30, 0, 52, 1, std::move(data));
}

// Everything is blanked first, so a vault entry without a row does not show the previous product's
// name or price.
void UIShopDetail_List::SetInfo()
{
    if (TMP_Name)
        TMP_Name->SetText("");
    if (TMP_Cost)
        TMP_Cost->SetText("");
    kit::Show(Image_Icon, false);
    if (Dia)
        Dia->GameObject().SetActive(false);
    if (!_info)
        return;
    if (TMP_Name)
        TMP_Name->SetText(TextManager::Instance().GetText(_info->name));
    // This is the real-money text; a row with a money type replaces it with the plain price below.
    if (TMP_Cost)
        TMP_Cost->SetText(_info->currency + _info->amount);
    PlaceIconFx(Image_Icon.Get(), _info->image_file);
    if (_info->money_type != 0)
    {
        if (Dia)
        {
            Dia->GameObject().SetActive(true);
            Dia->Set(_info->money_type, 0, 0, false, false);
        }
        if (TMP_Cost)
            TMP_Cost->SetText(std::to_string(_info->price));
    }
    // The free case comes last because it overrides the price and the currency icon set above.
    // Only Diamond rows take it; a CashDiamond row at price 0 still shows "0".
    if (_info->money_type == ID_Currency::Diamond && _info->price == 0)
    {
        if (TMP_Cost)
            TMP_Cost->SetText(TextManager::Instance().GetText("ui_free"));
        if (Dia)
            Dia->GameObject().SetActive(false);
    }
}

void UIShopDetail_List::Click()
{
    SendMessage(M::Call_Audio_PlayFX, Audio::ui_button);
}

void UIShopDetail_List::OnClickBuy()
{
    Click();
    if (!_info)
        return;
    if (_info->money_type == ID_Currency::CashDiamond || _info->money_type == ID_Currency::Diamond)
    {
        const bool paid = _info->money_type == ID_Currency::CashDiamond;
        // Without a model the balance counts as 0. A balance equal to the price is enough: 50 buys
        // goods for 50, 49 opens the popup for the missing currency.
        const int32_t balance = !_userData ? 0 : paid ? _userData->PDiamond() : _userData->Diamond();
        if (balance >= _info->price)
        {
            // The packet is stored before it is posted, so its reply can be recognised.
            _sent = std::make_shared<Network::Packet_ShopGeneral>(_info->id);
            PostPacket(*this, _sent);
        }
        else if (paid)
            SendMessage(M::Call_Popup_ShowDialog_LackPDiamond);
        else
            SendMessage(M::Call_UI_Push_Popup, std::string("UIShop_Lack_Dia_Popup"));
        // A diamond purchase ends here even when the balance is too low, so it never falls through
        // to the real-money request.
        return;
    }
    SendMessage(M::Request_Shop_Commodity, _info->product_id);
}

void UIShopDetail_List::OnClickGet()
{
    Click();
    if (!_vault)
        return;
    SendMessage(M::Call_UI_Pop);
    GameAnalyticsManager::Instance().Request_VaultID = _vault->_id;
    // A booster is passed on as an event with the whole vault entry; other goods post a packet
    // with just the id. That packet is not kept in _sent, so OnMessage does not treat its reply as
    // a purchase of this popup.
    if (_info && _info->goods1_type == ID_Currency::Booster)
        SendMessage(M::Call_Event_Locker_Rewards, engine::Payload(_vault));
    else
        PostPacket(*this, std::make_shared<Network::Packet_Vaults>(_vault->_id));
}

void UIShopDetail_List::OnClickCancel()
{
    Click();
    SendMessage(M::Call_UI_Pop);
}
