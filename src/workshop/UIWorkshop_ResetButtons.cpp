/*
 * Drives the state shared by both reset pay buttons, while the derived classes supply price,
 * holdings, currency and confirm message. Choosing a heroine writes the cost and decides whether
 * the button is enabled; a sort change or a finished reset disables it again. A click on an
 * enabled button opens the price dialog, and a yes there posts the confirm message that the reset
 * tab turns into a request.
 */
#include "workshop/UIWorkshop_ResetButtons.h"

#include <memory>

#include "game/GameDefine.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_Popup.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "ui/UIMaterialString.h"

void UIWorkshop_ResetPay_Button::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // No heroine is chosen yet, so the button starts dimmed whatever the player holds.
    SetEnabled(false);
}

void UIWorkshop_ResetPay_Button::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Workshop_Reset_OnClick_Character, MessageID::Event_Workshop_Reset_ChangeSorting,
                         MessageID::Call_Workshop_Reset_Complete})
        AddListener(id);
}

void UIWorkshop_ResetPay_Button::SetUserData(std::shared_ptr<Data_User> /*userData*/)
{
    WriteCost();
}

void UIWorkshop_ResetPay_Button::UpdateUserData(std::shared_ptr<Data_User> /*userData*/)
{
    // The check stays as of the moment the heroine was chosen.
}

void UIWorkshop_ResetPay_Button::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Workshop_Reset_OnClick_Character:
        WriteCost();
        // Holding exactly the price is enough: at a price of 1, holding 1 enables the button and
        // holding 0 does not. Without user data the button stays off and Held is not called.
        SetEnabled(_userData && Held() >= Price());
        break;
    case MessageID::Event_Workshop_Reset_ChangeSorting:
    case MessageID::Call_Workshop_Reset_Complete:
        SetEnabled(false);
        break;
    default:
        break;
    }
}

void UIWorkshop_ResetPay_Button::WriteCost()
{
    if (auto* cost = Cost.Get())
        cost->Set(Price(), _userData ? Held() : 0);
}

void UIWorkshop_ResetPay_Button::SetEnabled(bool enabled)
{
    _enabled = enabled;
    kit::Show(Dim, !enabled);
    SetButtonEnable(enabled);
}

void UIWorkshop_ResetPay_Button::OnClickImpl()
{
    // Checked here as well as on the control, so a click that still arrives while disabled opens
    // no dialog.
    if (!_enabled)
        return;
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = kit::Format("popup_msg_tavrin_reset", GameDefine::Instance().ServerSetting.hero_refund_pct);
    popup->CurrenchID = CurrencyID();
    popup->ItemID = ItemID();
    popup->Value1 = engine::Payload(Price());
    // The dialog answers later, when this button may be gone. The callback therefore holds a Ref
    // and tests it before posting.
    engine::Ref<UIWorkshop_ResetPay_Button> self(this);
    const MessageID confirm = ConfirmMessage();
    popup->CallBack = [self, confirm](bool yes, int32_t)
    {
        if (auto* button = self.Get(); yes && button != nullptr)
            button->SendMessage(confirm);
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_ImmediatelyComplete, engine::Payload(popup));
}
