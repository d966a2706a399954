/*
 * Opens the count popup on a click and switches its own look between busy and idle; OnBusy and
 * OnIdle undo each other, so a change to one needs its counterpart.
 */
#include "heroine/UICharacterInfo_Equipment_Button_MultiEnhance.h"

#include <string>

#include "engine/GameObject.h"

void UICharacterInfo_Equipment_Button_MultiEnhance::OnClickImpl()
{
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(CountPopupName));
}

void UICharacterInfo_Equipment_Button_MultiEnhance::OnBusy()
{
    // Being busy outside auto mode leaves the stop button hidden.
    if (StopButton)
        StopButton->SetActive(_autoMode);
    if (Disable)
        Disable->SetActive(true);
    SetButtonEnable(false);
}

void UICharacterInfo_Equipment_Button_MultiEnhance::OnIdle()
{
    if (StopButton)
        StopButton->SetActive(false);
    if (Disable)
        Disable->SetActive(false);
    SetButtonEnable(true);
}
