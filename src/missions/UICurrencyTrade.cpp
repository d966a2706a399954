#include "missions/UICurrencyTrade.h"

#include <cmath>

#include "core/ID_Currency.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/UICurrencyTradeParts.h"
#include "missions/UICurrencyTrade_Button_No.h"
#include "missions/UICurrencyTrade_Button_Ok.h"
#include "missions/UICurrencyTrade_FormationExp.h"
#include "missions/UICurrencyTrade_Gacha.h"
#include "missions/UICurrencyTrade_MazeRevivalPotion.h"
#include "missions/UICurrencyTrade_MazeRevivalPotion_InGame.h"
#include "missions/UICurrencyTrade_MazeTicket.h"
#include "missions/UICurrencyTrade_ProductionSlot.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/Packet_ShopPCashToCash.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using Network::PacketID;
using Type_Trade = UICurrencyTrade::Type_Trade;

using currency_trade_detail::TradePacketOf;

const char* TitleKey(Type_Trade type)
{
    switch (type)
    {
    case Type_Trade::Gacha1:
    case Type_Trade::Gacha10: return "ui_popup_lackdia_title";
    // The formation's shortfall is a shortfall of diamonds too: its popup says so, where an
    // empty title bar said nothing.
    case Type_Trade::FormationExp: return "ui_popup_lackdia_title";
    case Type_Trade::ProductionSlot: return "ui_popup_token_slot_title";
    case Type_Trade::MazeRevivalPotion:
    case Type_Trade::MazeRevivalPotion_InGame: return "maze_ui_potion_change_title";
    case Type_Trade::MazeTicket: return "maze_ui_ticket_change_title";
    }
    return nullptr;
}

} // namespace

// The popup ------------------------------------------------------------------------------------

void UICurrencyTrade::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_CurrencyTrade_SetInfo);
    AddListener(MessageID::Event_CurrencyTrade_No);
}

void UICurrencyTrade::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_CurrencyTrade_SetInfo:
        if (auto info = data.As<Msg_CurrencyTradeInfo>())
            SetInfo(info);
        break;
    case MessageID::Event_CurrencyTrade_No: SendMessage(MessageID::Call_UI_Pop); break;
    default: break;
    }
}

void UICurrencyTrade::SetInfo(const std::shared_ptr<Msg_CurrencyTradeInfo>& info)
{
    const auto type = static_cast<Type_Trade>(info->TradeType);
    if (info->TradeType >= 0 && info->TradeType <= static_cast<int32_t>(Type_Trade::MazeTicket))
    {
        const char* key = TitleKey(type);
        if (Title)
            Title->SetText(key != nullptr ? kit::Text(key) : std::string());
        UICurrencyTrade_Base* trade = nullptr;
        engine::GameObject& self = GameObject();
        switch (type)
        {
        case Type_Trade::Gacha1:
        case Type_Trade::Gacha10: trade = self.AddComponent<UICurrencyTrade_Gacha>(); break;
        case Type_Trade::FormationExp: trade = self.AddComponent<UICurrencyTrade_FormationExp>(); break;
        case Type_Trade::ProductionSlot: trade = self.AddComponent<UICurrencyTrade_ProductionSlot>(); break;
        case Type_Trade::MazeRevivalPotion: trade = self.AddComponent<UICurrencyTrade_MazeRevivalPotion>(); break;
        case Type_Trade::MazeRevivalPotion_InGame:
            trade = self.AddComponent<UICurrencyTrade_MazeRevivalPotion_InGame>();
            break;
        case Type_Trade::MazeTicket: trade = self.AddComponent<UICurrencyTrade_MazeTicket>(); break;
        }
        // A second request replaces the logic of the first: two could both answer one OK.
        if (_currentTrade)
        {
            _currentTrade->RemoveMessageListener();
            engine::Component::Destroy(_currentTrade.Get());
        }
        _currentTrade = trade;
    }
    if (_currentTrade)
    {
        _currentTrade->Set(info, info->Count, _userData);
        _currentTrade->SetUI(FromItem.Get(), FromItemName.Get(), ToItem.Get(), ToItemName.Get(), Notice.Get());
    }
    SendMessage(MessageID::Event_CurrencyTrade_Enter, type);
}

void UICurrencyTrade::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    // A request that arrived before the model is drawn again with it.
    if (_currentTrade && userData)
        _currentTrade->SetUserModel(userData);
}

// Conversion kinds ------------------------------------------------------------------------------

int32_t UICurrencyTrade_Conversion::NeedOf(int32_t cost, int32_t owned, int32_t rate)
{
    if (rate < 1)
        return 0;
    const float quotient = static_cast<float>(cost - owned) / static_cast<float>(rate);
    const auto need = static_cast<int32_t>(std::ceil(quotient));
    // The server can refuse for lack of diamonds while the model shows enough: one paid diamond
    // is still the least a conversion can be.
    return need < 1 ? 1 : need;
}

void UICurrencyTrade_Conversion::SetUIImpl()
{
    const int32_t rate = GameDefine::Instance().ServerSetting.cash_per_pcash;
    if (rate < 1)
    {
        // A broken setting would divide by zero: nothing is offered and OK sends nothing.
        _checkCurrencyCount = 0;
        engine::Log::Error("UICurrencyTrade: cash_per_pcash " + std::to_string(rate) + ", no conversion");
        SetNotice(std::string());
        return;
    }
    const int32_t owned = _userData ? _userData->Diamond() : 0;
    _checkCurrencyCount = NeedOf(_needCount, owned, rate);
    const int32_t diamonds = _checkCurrencyCount * rate;
    SetFromInfo(ID_Currency::CashDiamond, 0, _checkCurrencyCount);
    SetToInfo(ID_Currency::Diamond, 0, diamonds);
    // Paid diamonds the player does not hold are not offered: the notice says they lack, and
    // OK leads to the lack-of-paid-diamonds dialog.
    if (!_userData || _userData->PDiamond() < _checkCurrencyCount)
    {
        SetNotice(kit::Text("ui_popup_lackpdia"));
        return;
    }
    SetNotice(kit::Format(_noticeKey, GameUtil::NumberToText(_checkCurrencyCount),
                                  GameUtil::NumberToText(diamonds)));
}

void UICurrencyTrade_Conversion::OnOk()
{
    if (_checkCurrencyCount < 1)
        return;
    if (_converted)
    {
        // The diamonds are here already; the caller's own request is what failed.
        if (_info && _info->TradeComplete)
            _info->TradeComplete();
        return;
    }
    if (!_userData || _userData->PDiamond() < _checkCurrencyCount)
    {
        SendMessage(MessageID::Call_Popup_ShowDialog_LackPDiamond);
        return;
    }
    auto packet = std::make_shared<Network::Packet_ShopPCashToCash>();
    packet->RequestData()->amount = _checkCurrencyCount;
    Send(std::move(packet));
}

void UICurrencyTrade_Conversion::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UICurrencyTrade_Base::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CurrencyTrade_Ok)
    {
        OnOk();
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto packet = TradePacketOf(data);
    if (!packet)
        return;
    if (packet->PacketID == PacketID::ShopPCashToCash)
    {
        // The conversion's reply carries the server's balances and is applied to the model
        // before it reaches here. A refusal for lack of diamonds carries none, so the need
        // shown first came from a model the server had contradicted; while the fresh balance
        // still falls short, the popup shows what is left to convert instead of repeating a
        // request the server would refuse again.
        if (_userData && _userData->Diamond() < _needCount)
        {
            SetUIImpl();
            return;
        }
        _converted = true;
        if (_info && _info->TradeComplete)
            _info->TradeComplete();
    }
    else if (static_cast<int32_t>(packet->PacketID) == _ownReply)
        Close();
}

// Template --------------------------------------------------------------------------------------

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

UICommonRewardSlot* Slot(GameObject* parent, engine::Vector2 position)
{
    GameObject* o = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", parent);
    if (o == nullptr)
        return nullptr;
    RectTransform& rect = RectTransform::Of(*o);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({96, 96});
    return o->GetComponent<UICommonRewardSlot>();
}

engine::ui::Text* NameText(const char* name, GameObject* parent, engine::Vector2 position)
{
    return ui_template::Label(ui_template::Placed(name, parent, {0.5f, 0.5f}, position, {220, 30}), "Text", 20,
                              TextAnchor::MiddleCenter);
}

void BuildCurrencyTrade(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, {640, 420});
    auto* popup = root.AddComponent<UICurrencyTrade>();
    popup->Title = title;
    popup->FromItem = Slot(frame, {-150, 70});
    popup->FromItemName = NameText("FromItemName", frame, {-150, 0});
    ui_template::Label(ui_template::Placed("Arrow", frame, {0.5f, 0.5f}, {0, 70}, {60, 40}), "Text", 30,
                       TextAnchor::MiddleCenter)
        ->SetText(">");
    popup->ToItem = Slot(frame, {150, 70});
    popup->ToItemName = NameText("ToItemName", frame, {150, 0});
    // The dialog's own text sits under the slots and serves as the notice.
    RectTransform& notice = RectTransform::Of(*text->GameObject().Parent());
    notice.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    notice.SetAnchoredPosition({0, -60});
    notice.SetSizeDelta({580, 70});
    text->SetFontSize(20);
    popup->Notice = text;
    auto ok = ui_template::PushButton("Button_Ok", frame, {110, 24}, ui_template::YesColor);
    ok.label->SetText(kit::Text("ui_ok"));
    ok.button->GameObject().AddComponent<UICurrencyTrade_Button_Ok>()->Button = ok.button;
    auto no = ui_template::PushButton("Button_No", frame, {-110, 24}, ui_template::NoColor);
    no.label->SetText(kit::Text("ui_cancel"));
    no.button->GameObject().AddComponent<UICurrencyTrade_Button_No>()->Button = no.button;
}

} // namespace

void RegisterCurrencyTradeTemplate()
{
    engine::Templates::Register("UI/" + std::string(UICurrencyTrade::PopupName), BuildCurrencyTrade);
}
