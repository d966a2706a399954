#include "ui/UIWorkshop_Trans_Animation_Checker.h"

void UIWorkshop_Trans_Animation_Checker::CheckGrade()
{
    SendMessageImmediate(MessageID::Call_Workshop_Trans_GradeChange_Mark);
    SendMessage(MessageID::Call_InputEvent_Unlock);
    SendMessage(MessageID::Call_InputEvent_BackKey_Unlock);
}
