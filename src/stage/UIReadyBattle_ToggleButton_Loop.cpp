/*
 * Writes the shared repeat request when a toggle wakes or is switched on, and recolours the label
 * on either change.
 */
#include "stage/UIReadyBattle_ToggleButton_Loop.h"

#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"

void UIReadyBattle_ToggleButton_Loop::AwakeImpl()
{
    UIToggleButtonBase::AwakeImpl();
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::StageAutoNextPlay, false);
}

void UIReadyBattle_ToggleButton_Loop::OnClickToCheckImpl()
{
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::StageAutoNextPlay, On);
    if (ToggleText)
        ToggleText->SetColor(EnableTextColor);
}

void UIReadyBattle_ToggleButton_Loop::OnClickToUnCheckImpl()
{
    // Only the label changes here; the request is stored by the toggle that gets switched on.
    if (ToggleText)
        ToggleText->SetColor(DisableTextColor);
}
