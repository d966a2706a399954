/*
 * Asks before binding an account: a click opens a yes/no dialog, and its callback sends the bind
 * request only on yes.
 */
#include "missions/UIAccountLink.h"

#include <memory>

#include "core/MessageManager.h"
#include "core/Msg_Popup.h"
#include "game/TextManager.h"

void UIAccountLink_BindButton::OnClickImpl()
{
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = texts.GetText("account_info_1");
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    // Captures a copy of _account, so the answer does not depend on this button still existing.
    popup->CallBack = [account = _account](bool yes, int32_t) {
        if (yes)
            MessageManager::SendMessage(MessageID::Request_GameService_Bind, account);
    };
    MessageManager::Instance().SendImmediate(MessageID::Call_Popup_ShowDialog_YesNo, this, engine::Payload(popup));
}
