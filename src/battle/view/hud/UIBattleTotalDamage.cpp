/*
 * Keeps a running damage number for one side of the battle. A damage message whose target is on
 * the other side adds to the sum, and a tween counts the displayed number up to it; the beginning
 * or end of a turn zeroes both numbers. The window starts hidden with an empty text and opens on a
 * counted hit. When the finish action begins, the whole object is switched off.
 */
#include "battle/view/hud/UIBattleTotalDamage.h"

#include <fmt/format.h>
#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "resources/ResourceLoad.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;
using kit::SetText;
using kit::Show;

void UIBattleTotalDamage::AwakeImpl()
{
    MessageListener::AwakeImpl();
    Show(Window, false);
    SetText(TotalDamage, "");
}

void UIBattleTotalDamage::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Battle_CharacterSkillDamage, ID::Event_Battle_BeginTurn, ID::Event_Battle_EndTurn,
                  ID::Event_Battle_BeginFinishAction})
        AddListener(id);
}

void UIBattleTotalDamage::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_CharacterSkillDamage:
    {
        // Hidden first, so a message that is not counted leaves the window closed.
        Show(Window, false);
        const auto info = data.As<Msg_BattleDamgeInfo>();
        const BattleCharacter* target = info ? info->Target.Get() : nullptr;
        const int32_t ownSide = Enemy ? CharacterGroupID::Enemy : CharacterGroupID::Ally;
        // A payload of another type also ends here, because it gives a null target; info can be
        // used from here on.
        if (target == nullptr || target->GroupID == ownSide)
            break;
        _totalDamage += info->Damage;
        // The old count stops first, so that two tweens do not write the same number. The new one
        // starts from the shown value: with 60 of 100 shown, a hit for 50 counts from 60 to 150.
        _damageChangeTween.Kill();
        const engine::Ref<UIBattleTotalDamage> self(this);
        _damageChangeTween =
            engine::tween::To([self] { return self ? static_cast<float>(self->_currentDamage) : 0.0f; },
                              [self](float value) {
                                  if (!self)
                                      return;
                                  self->_currentDamage = static_cast<int32_t>(value);
                                  SetText(self->TotalDamage, GameUtil::ToNumberText(self->_currentDamage));
                              },
                              static_cast<float>(_totalDamage), DamgeChangeDuration);
        _damageChangeTween.SetEase(engine::tween::Ease::OutQuad);
        Show(Window, true);
        break;
    }
    case ID::Event_Battle_BeginTurn:
    case ID::Event_Battle_EndTurn:
        _totalDamage = 0;
        _currentDamage = 0;
        break;
    case ID::Event_Battle_BeginFinishAction: GameObject().SetActive(false); break;
    default: break;
    }
}
