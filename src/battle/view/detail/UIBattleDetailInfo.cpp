/*
 * Lays out the detail screen whenever a unit is selected: it hides all the side and kind parts,
 * then shows the three that fit the unit.
 */
#include "battle/view/detail/UIBattleDetailInfo.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/CharacterGroupID.h"
#include "battle/view/detail/DetailParts.h"
#include "engine/GameObject.h"

using detail_parts::Show;

void UIBattleDetailInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_BattleDetail_SelectionCharacter);
}

void UIBattleDetailInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_BattleDetail_SelectionCharacter)
        return;
    BattleCharacter* unit = BattleCharacter::FromPayload(data);
    if (unit == nullptr)
        return;
    // Hiding everything first clears the layout left by the previously selected unit.
    for (const auto* part : {&LeftCondition, &RightCondition, &LeftFx, &RightFx, &ValkyrieSkill, &MonsterSkill})
        Show(*part, false);
    const bool heroine = dynamic_cast<BattleCharacterValkyrie*>(unit) != nullptr;
    Show(heroine ? ValkyrieSkill : MonsterSkill, true);
    const bool playerSide = unit->GroupID == CharacterGroupID::Ally;
    Show(playerSide ? RightCondition : LeftCondition, true);
    // The decoration takes the side opposite the condition panel: left for the player's units,
    // right for the others.
    Show(playerSide ? LeftFx : RightFx, true);
}
