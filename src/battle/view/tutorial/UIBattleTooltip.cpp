/*
 * Reacts to a battle's stage-ready message by pausing game time and showing a tooltip, then undoes
 * both on the player's tap. `CurrentStageID` links the two halves: opening sets it last, and the
 * tap handler reads it to pick what to hide before clearing it. The saved marks decide whether a
 * stage's tooltip opens at all.
 */
#include "battle/view/tutorial/UIBattleTooltip.h"

#include "records/Msg_BattleStageReady.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "model/Data_Stage.h"

using ID = MessageID;

void UIBattleTooltip::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // No tooltip is open yet, so the tap target starts hidden.
    SetTapTarget(false);
}

void UIBattleTooltip::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Call_Battle_Stage_Ready);
}

void UIBattleTooltip::SetTapTarget(bool active)
{
    if (engine::ui::Button* button = Button.Get())
        button->GameObject().SetActive(active);
}

void UIBattleTooltip::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_Battle_Stage_Ready)
        return;
    const auto ready = data.As<Msg_BattleStageReady>();
    if (ready && ready->StageData)
        Open(ready->StageData->StageID);
}

void UIBattleTooltip::Open(int32_t stageID)
{
    SaveManager::Key key;
    engine::GameObject* tooltip = nullptr;
    if (stageID == WindowStageID)
    {
        key = SaveManager::Key::InGameToolTip;
        tooltip = Window.Get();
    }
    else if (stageID == FastPlayStageID)
    {
        key = SaveManager::Key::Tutorial_FastPlay;
        tooltip = FastPlay.Get();
    }
    else
        return;
    // An open tooltip already holds the pause; a second ready call must not take another.
    if (CurrentStageID != 0 || SaveManager::GetInt(key, 0) != 0)
        return;
    // On stage 1011 with a stored 0, the mark becomes 1 and the pause is taken; a later battle
    // there reads 1 and has already returned above, without pausing.
    SaveManager::SetInt(key, 1);
    TimeManager::Pause();
    if (tooltip != nullptr)
        tooltip->SetActive(true);
    SetTapTarget(true);
    CurrentStageID = stageID;
}

void UIBattleTooltip::OnClickImpl()
{
    // Only the tap that closes an open tooltip gives its pause back; any other would release a
    // pause that someone else holds.
    if (CurrentStageID == 0)
        return;
    TimeManager::Resume();
    if (CurrentStageID == WindowStageID)
        GameObject().SetActive(false);
    else if (engine::GameObject* fastPlay = FastPlay.Get())
        fastPlay->SetActive(false);
    SetTapTarget(false);
    // Cleared so that a second tap returns early instead of resuming again.
    CurrentStageID = 0;
}
