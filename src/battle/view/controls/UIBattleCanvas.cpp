/*
 * Turns the show and hide messages into one active flag and applies it to both the HUD and the
 * world camera.
 */
#include "battle/view/controls/UIBattleCanvas.h"

#include "engine/GameObject.h"

void UIBattleCanvas::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Battle_ShowCanvas);
    AddListener(MessageID::Call_Battle_HideCanvas);
}

void UIBattleCanvas::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Battle_ShowCanvas && msgID != MessageID::Call_Battle_HideCanvas)
        return;
    const bool shown = msgID == MessageID::Call_Battle_ShowCanvas;
    // A reference that yields null is skipped, and the other object still switches.
    for (const engine::Ref<engine::GameObject>& element : {UI, WorldCamera})
        if (engine::GameObject* o = element.Get())
            o->SetActive(shown);
}
