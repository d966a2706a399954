/*
 * Dims or frees the board reset button as bingo messages arrive, and on a press asks through a
 * cost dialog before it requests the reset packet. State runs in a loop: UpdateButtonActive
 * requests the board, the response reaches CheckResetDim, and FirstInit lets that method call back
 * just once.
 */
#include "events/UIEventPanel_Bingo_Button_ResetToDia.h"

#include <algorithm>

#include "core/Msg_Popup.h"
#include "engine/ui/Text.h"
#include "events/UIEventPanel_Bingo_ButtonParts.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_User.h"
#include "net/BingoInfo.h"
#include "net/Packet_BingoReset.h"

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
    // The two dim messages need a bool payload and are ignored without one; the text and board
    // messages do not use it.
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
    // Four things must hold: no dim was ordered, an opened box has been seen, user data is there
    // and the diamonds cover the price. At a price of 100, 100 diamonds free the button and 99
    // leave it dimmed.
    const bool available =
        !dimIsActive && !FirstInit && _userData && _userData->Diamond() >= bingo_buttons::Prices().bingo_reset_cash;
    bingo_buttons::ShowDim(*this, ResetButtonDim, !available);
    // The board is requested even if the price is not met, since its response decides whether
    // there is anything to reset.
    if (!dimIsActive)
        SendMessage(MessageID::Request_BingoData);
}

bool UIEventPanel_Bingo_Button_ResetToDia::CheckResetDim(const Network::BingoInfo* info)
{
    if (info == nullptr)
        return false;
    // A slot counts as opened from state 0 upwards; an empty slot list counts as no opened box.
    const bool anyOpen =
        std::any_of(info->slots.begin(), info->slots.end(), [](const auto& slot) { return slot.state >= 0; });
    if (anyOpen)
    {
        if (FirstInit)
        {
            // Cleared before the call because UpdateButtonActive tests it and would dim the button
            // again. That call requests the board once more, and the next response finds the flag
            // false and stops there.
            FirstInit = false;
            UpdateButtonActive(false);
        }
        return true;
    }
    // Takes back the free face UpdateButtonActive may have shown from the diamonds alone.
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
    // The dialog answers later, so the callback holds a reference it can test for null instead of
    // a bare `this`.
    engine::Ref<UIEventPanel_Bingo_Button_ResetToDia> self(this);
    popup->CallBack = [self, price](bool yes, int32_t)
    {
        UIEventPanel_Bingo_Button_ResetToDia* button = self.Get();
        if (!yes || button == nullptr)
            return;
        // Diamonds are checked again on the answer, against the price the dialog showed, as the
        // balance may have changed meanwhile.
        if (!button->_userData || button->_userData->Diamond() < price)
            button->SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackDiamond);
        else
            button->SendMessage(MessageID::Request_Net_Packet,
                                engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                    std::make_shared<Network::Packet_BingoReset>())));
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_ImmediatelyComplete, popup);
}
