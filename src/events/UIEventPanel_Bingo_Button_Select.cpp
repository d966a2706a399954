/*
 * On a press, sends true to the select, random and reset buttons, which dims all three, this one
 * included.
 */
#include "events/UIEventPanel_Bingo_Button_Select.h"
#include "ui/UIButtonBase.h"

void UIEventPanel_Bingo_Button_Select::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Event_Bingo_OnClick_SelectButton, true);
    SendMessage(MessageID::Event_Bingo_OnClick_RandomButton, true);
    SendMessage(MessageID::Event_Bingo_Dim_ResetToDia, true);
}
