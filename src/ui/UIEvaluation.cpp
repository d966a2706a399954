/*
 * Wires two optional buttons to handlers that each play the click sound and close the popup. The
 * listeners hold a reference and test it, so a click after the popup is gone does nothing.
 */
#include "ui/UIEvaluation.h"

#include "core/SaveManager.h"
#include "game/Audio.h"
#include "engine/ui/Button.h"

void UIEvaluation::AwakeImpl()
{
    UIBase::AwakeImpl();
    engine::Ref<UIEvaluation> self(this);
    if (Button_Eavaluation)
        Button_Eavaluation->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickEvaluation();
            });
    if (Button_Exit)
        Button_Exit->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickExit();
            });
}

void UIEvaluation::OnClickEvaluation()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // Only this path stores the flag; leaving through the exit button keeps the saved value
    // unchanged.
    SaveManager::SetInt(SaveManager::Key::EvaluationComplete, 1);
    SendMessage(MessageID::Call_UI_Pop);
}

void UIEvaluation::OnClickExit()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Call_UI_Pop);
}
