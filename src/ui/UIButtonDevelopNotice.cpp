/*
 * Looks the text up at each accepted click and sends it as a toast.
 */
#include "ui/UIButtonDevelopNotice.h"

#include "game/TextManager.h"

void UIButtonDevelopNotice::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessageImmediate(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(NoticeTextKey));
}
