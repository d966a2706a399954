/*
 * Turns clicks on the keys into messages, so the keys need no reference to the pad that handles
 * them. The digit and delete keys clear _buttonDelayOn to let quick taps through, while the other
 * keys leave it as the base class has it.
 */
#include "ui/UINumberPad_Buttons.h"

#include <string>

#include "engine/ui/Text.h"

void UINumberPad_Click_Number::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Cleared after the base AwakeImpl, so that nothing done there can set it again.
    _buttonDelayOn = false;
    if (NumberText)
        NumberText->SetText(std::to_string(Number));
}

void UINumberPad_Click_Number::OnClickImpl() { SendMessage(MessageID::Event_NumberPad_Click_Number, Number); }

void UINumberPad_Click_Delete::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    _buttonDelayOn = false;
}

void UINumberPad_Click_Delete::OnClickImpl() { SendMessage(MessageID::Event_NumberPad_Click_Delete); }

void UINumberPad_Click_Reset::OnClickImpl() { SendMessage(MessageID::Event_NumberPad_Click_Reset); }

void UINumberPad_Click_Enter::OnClickImpl() { SendMessage(MessageID::Event_NumberPad_Click_Enter); }

void UINumberPad_Click_Close::OnClickImpl() { SendMessage(MessageID::Call_UI_Pop); }
