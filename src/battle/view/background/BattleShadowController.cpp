/*
 * Waits for the messages that announce a unit, takes the unit from the payload and hangs a shadow
 * under it. AddShadow keeps no record of the copy, which lives as a child of its anchor.
 */
#include "battle/view/background/BattleShadowController.h"

#include "battle/BattleCharacter.h"
#include "battle/view/background/BattleObjectAlphaByBlackScreen.h"
#include "battle/view/background/BattleShadow.h"
#include "battle/view/background/BattleShadowPos.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

void BattleShadowController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_CreatedAlly);
    AddListener(MessageID::Event_Battle_CreatedEnemy);
    AddListener(MessageID::Call_Battle_CreateMonsterInfoMacro);
}

void BattleShadowController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Battle_CreatedAlly && msgID != MessageID::Event_Battle_CreatedEnemy &&
        msgID != MessageID::Call_Battle_CreateMonsterInfoMacro)
        return;
    if (BattleCharacter* unit = BattleCharacter::FromPayload(data))
        AddShadow(*unit);
}

void BattleShadowController::AddShadow(BattleCharacter& unit)
{
    engine::GameObject* anchor = nullptr;
    if (auto* mark = unit.GameObject().GetComponentInChildren<BattleShadowPos>(true))
        anchor = &mark->GameObject();
    else
        anchor = unit.ShadowPos.Get();
    // Without an anchor, or without a copy from the template below, the unit goes on with no
    // shadow.
    if (anchor == nullptr)
        return;
    engine::GameObject* shadow = engine::Templates::Instantiate(ShadowObject, anchor);
    if (shadow == nullptr)
        return;
    // Reuses a component the template already carries, so that a single one switches the shadow.
    auto* fader = shadow->GetComponent<BattleObjectAlphaByBlackScreen>();
    if (fader == nullptr)
        fader = shadow->AddComponent<BattleObjectAlphaByBlackScreen>();
    // The shadow is both the component's own object and its target, so a request keeps it visible
    // only if CheckDic names the shadow itself; naming the unit is not enough.
    fader->AddRenderObject(shadow);
}
