/*
 * Lets the player choose how many runs to sweep and hands that number to the run screen. The
 * stage's data arrives with Event_ClearTicket_OnClickClear; the step buttons and the number pad
 * then change _currentCount, and SetString redraws the texts and the start button from it. Plus,
 * max and the number pad pass through Limit, which gets the stamina and astron tickets read
 * afresh, while the ticket count and the cost per run stay as InitData took them. Start writes the
 * count into the shared ClearTicketData and sends that same object on.
 */
#include "stage/UIClearTicket_TradePopup.h"

#include <algorithm>
#include <string>

#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Type_Stage.h"
#include "engine/ui/Text.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "records/Msg_BattleStageReady.h"
#include "stage/UICommonSweepButtonParts.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

using namespace sweep_button;

void UIClearTicket_TradeButton::OnClickImpl()
{
    // The popup is looked up at each click, so a button needs no reference set, only its Action;
    // outside a popup the click does nothing.
    auto* popup = GameObject().GetComponentInParent<UIClearTicket_TradePopup>();
    if (!popup)
        return;
    switch (Action)
    {
    case Kind::Min: popup->OnClickMinBtn(); break;
    case Kind::Minus: popup->OnClickMinusBtn(); break;
    case Kind::Plus: popup->OnClickPlusBtn(); break;
    case Kind::Max: popup->OnClickMaxBtn(); break;
    case Kind::NumberPad: popup->OnClickNumberPad(); break;
    case Kind::Start: popup->OnClickStartBtn(); break;
    }
}

void UIClearTicket_TradePopup::AddMessageListener()
{
    UIBase::AddMessageListener();
    // Both ids need a case in OnMessage, and a new case there needs its listener here.
    AddListener(MessageID::Event_ClearTicket_OnClickClear);
    AddListener(MessageID::Event_NumberPad_InputNumber);
}

void UIClearTicket_TradePopup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_ClearTicket_OnClickClear: InitData(data.As<ClearTicketData>()); break;
    case MessageID::Event_NumberPad_InputNumber:
        if (const auto* number = data.As<int32_t>())
            SetDataByNumberPad(*number);
        break;
    default: break;
    }
}

// Each limit can only lower the count. Count 10 with 8 tickets gives 8; at 6 stamina a run that
// costs 48, so a stamina of 40 cuts it to 40 / 6 = 6; 3 astron tickets then leave 3.
int32_t UIClearTicket_TradePopup::Limit(int32_t count, int32_t tickets, int32_t needHeart, int32_t stamina,
                                        std::optional<int32_t> astronTickets)
{
    count = std::min(count, tickets);
    // Compared in 64 bits: a pad number times the cost may pass the int range.
    if (needHeart > 0 && static_cast<int64_t>(stamina) < static_cast<int64_t>(count) * needHeart)
        count = stamina / needHeart;
    // No value means the stage asks for no astron tickets; a value of 0 is a real limit and brings
    // the count to 0.
    if (astronTickets)
        count = std::min(count, *astronTickets);
    // The floor is 0, not MinCount: stamina 4 at cost 5 gives 0, and SetString then disables the
    // start.
    return std::max(count, 0);
}

int32_t UIClearTicket_TradePopup::Stamina() const
{
    return StaminaOf(_userData.get());
}

std::optional<int32_t> UIClearTicket_TradePopup::AstronTickets() const
{
    const auto& ready = _clearTicketData ? _clearTicketData->msg_BattleStageReady : nullptr;
    // Without user data an astron stage is not limited by its tickets either.
    if (!ready || !ready->StageData || ready->StageData->StageType != Type_Stage::Astron || !_userData)
        return std::nullopt;
    return _userData->AstronTicket();
}

void UIClearTicket_TradePopup::InitData(std::shared_ptr<ClearTicketData> data)
{
    if (!data)
        return;
    _clearTicketData = std::move(data);
    // A user already held is kept; the one in the ready message only fills the gap. This comes
    // before the ticket count, which is read from that user.
    if (!_userData && _clearTicketData->msg_BattleStageReady)
        _userData = _clearTicketData->msg_BattleStageReady->UserData;
    _haveTicketCount = _userData ? _userData->GetItemCount(ID_Item::Sweep_Ticket) : 0;
    if (TicketCount)
        TicketCount->Set(ID_Currency::Item, ID_Item::Sweep_Ticket, _haveTicketCount, false, true);
    const auto& ready = _clearTicketData->msg_BattleStageReady;
    // With no stage data the cost is 0, which Limit takes as no stamina limit.
    _needHeart = ready && ready->StageData ? RunCost(*ready->StageData, _clearTicketData->_eventInfo) : 0;
    _currentCount = MinCount;
    SetString();
}

void UIClearTicket_TradePopup::SetString()
{
    kit::SetText(HeartPoint, GameUtil::NumberToText(_needHeart * _currentCount) + " / " + GameUtil::NumberToText(Stamina()));
    kit::SetText(UseNumber, GameUtil::NumberToText(_currentCount));
    // A count below one run (the stamina fell after the popup opened) cannot be started.
    if (StartButton)
        StartButton->SetButtonEnable(_currentCount >= MinCount);
}

void UIClearTicket_TradePopup::Change(int32_t count)
{
    // The click sound belongs to the step buttons; SetDataByNumberPad sets the count itself and so
    // stays silent.
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    _currentCount = count;
    SetString();
}

void UIClearTicket_TradePopup::OnClickMinBtn()
{
    Change(MinCount);
}

void UIClearTicket_TradePopup::OnClickMinusBtn()
{
    Change(std::max(_currentCount - 1, MinCount));
}

void UIClearTicket_TradePopup::OnClickPlusBtn()
{
    Change(Limit(_currentCount + 1, _haveTicketCount, _needHeart, Stamina(), AstronTickets()));
}

void UIClearTicket_TradePopup::OnClickMaxBtn()
{
    // The tickets held are the highest count possible, so max starts there and lets the other
    // limits cut it down.
    Change(Limit(_haveTicketCount, _haveTicketCount, _needHeart, Stamina(), AstronTickets()));
}

void UIClearTicket_TradePopup::SetDataByNumberPad(int32_t number)
{
    // Zero or a negative entry leaves the count as it was, while one too high is cut down: 99 with
    // 5 tickets gives 5 at most.
    if (number <= 0)
        return;
    _currentCount = Limit(number, _haveTicketCount, _needHeart, Stamina(), AstronTickets());
    SetString();
}

void UIClearTicket_TradePopup::OnClickNumberPad()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // The pad is pushed first, because the title and the current count that follow are messages to
    // be delivered after a push.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(NumberPadName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(
                             MessageID::Call_NumberPad_SetName,
                             engine::Payload(TextManager::Instance().GetText("ui_clearticket_popup_subtitle"))));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetNumber,
                                                            engine::Payload(_currentCount)));
}

void UIClearTicket_TradePopup::OnClickStartBtn()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (!_clearTicketData || _currentCount < MinCount)
        return;
    // Written before the sends below, as the run screen gets this same object and not a separate
    // count.
    _clearTicketData->ticketCount = _currentCount;
    // This popup goes before the run screen comes, so that the pop is not aimed at the screen just
    // pushed.
    SendMessageImmediate(MessageID::Call_UI_Pop);
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(RunScreenName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_ClearTicket_Start,
                                                            engine::Payload(_clearTicketData)));
}
