#include "ui/UIWorkshop_Trans_Animation_Checker.h"

void UIWorkshop_Trans_Animation_Checker::CheckGrade()
{
    // All at once: the production enables its skip button and the introduction shows the new
    // grade in the same frame as input comes back.
    SendMessageImmediate(MessageID::Call_Workshop_Trans_GradeChange_Mark);
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    SendMessageImmediate(MessageID::Call_InputEvent_BackKey_Unlock);
}
