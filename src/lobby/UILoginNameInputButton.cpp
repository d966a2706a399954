/*
 * A click with no field set, or with shorter text, sends nothing.
 */
#include "lobby/UILoginNameInputButton.h"

#include "engine/ui/InputField.h"
#include "lobby/LoginSceneParts.h"

void UILoginNameInputButton::OnClick()
{
    if (InputText && InputText->GetText().size() > 1)
        SendName(*this, InputText->GetText());
}
