/*
 * Sets up the bind rows from the stored login type and runs the two dialogs around a bind. A bind
 * button asks first and, on yes, sends the request with its account type; the tab waits for the
 * response and, when it reports success, shows a dialog whose callback asks for the restart. Tab
 * and buttons share no object, just messages and the stored login type.
 */
#include "boot/UIOptionAccount.h"

#include <memory>

#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "ui/kit/Helpers.h"

namespace
{

Type_Account StoredLoginType()
{
    // Asked again at each use, so a click goes by the login type stored at that moment, not the
    // one the tab started with.
    return static_cast<Type_Account>(SaveManager::GetInt(SaveManager::Key::ZRLoginType, 0));
}

} // namespace

void UIOptionAccount::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_GameService_Bind);
}

// The template sets the rows after the tab wakes: they are arranged on its first frame.
void UIOptionAccount::Start()
{
    // With everything hidden first, the switch below has to show one check mark at most; a type
    // without a case leaves none.
    for (const auto* object : {&GoogleObjBend, &AppleObjBend, &FacebookObjBend, &GoogleObjBendCheck,
                               &AppleObjBendCheck, &FacebookObjBendCheck})
        kit::Show(*object, false);
    kit::Show(GoogleObjBend, true);
    kit::Show(FacebookObjBend, true);
    switch (StoredLoginType())
    {
    case Type_Account::Google:
        kit::Show(GoogleObjBendCheck, true);
        break;
    case Type_Account::Apple:
        kit::Show(AppleObjBendCheck, true);
        break;
    case Type_Account::Facebook:
        kit::Show(FacebookObjBendCheck, true);
        break;
    default:
        break;
    }
}

void UIOptionAccount::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // A response whose value is not true ends here without a dialog.
    if (msgID != MessageID::Response_GameService_Bind || !data.ValueOr(false))
        return;
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = texts.GetText("account_info_3");
    popup->YesText = texts.GetText("ui_ok");
    // Both arguments are ignored, so the restart follows however the dialog was answered.
    popup->CallBack = [](bool, int32_t) { MessageManager::SendMessage(MessageID::Call_GameService_Restart); };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, popup);
}

void UIOptionAccount_BindButton::Start()
{
    if (_test)
        GameObject().SetActive(false);
}

void UIOptionAccount_BindButton::OnClickImpl()
{
    // For a real button, any stored type but `Guest` makes the click do nothing; a test button
    // skips this condition.
    if (!_test && StoredLoginType() != Type_Account::Guest)
        return;
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = texts.GetText("account_info_1");
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    // Copied to a local so that the callback holds the value and not `this`: the answer may come
    // after the button is gone.
    const Type_Account account = _account;
    popup->CallBack = [account](bool yes, int32_t) {
        if (yes)
            MessageManager::SendMessage(MessageID::Request_GameService_Bind, account);
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_YesNo, popup);
}
