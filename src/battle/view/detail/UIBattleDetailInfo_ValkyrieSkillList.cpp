/*
 * Supplies the heroine half of the skill list: it picks the skills to show from her model and
 * remembers her, so that a later description request can carry her current attack. CreateItems
 * therefore has to run before RequestSkillInfo, an order the base class keeps by building before
 * it selects.
 */
#include "battle/view/detail/UIBattleDetailInfo_ValkyrieSkillList.h"

#include "battle/view/detail/UIBattleDetailInfo_ValkyrieSkillListItem.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/cards/UISkillCard.h"
#include "records/Msg_BattleSkill.h"
#include "resources/ResourceLoad.h"
#include "game/GameUtil.h"
#include "battle/view/detail/DetailParts.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_Skill_Valkyrie.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UISprite.h"

using detail_parts::Show;
using detail_parts::SetText;

bool UIBattleDetailInfo_ValkyrieSkillList::CreateItems(BattleCharacter* unit)
{
    auto* heroine = dynamic_cast<BattleCharacterValkyrie*>(unit);
    const auto model = std::dynamic_pointer_cast<Data_Character_Valkyrie>(unit->Data());
    // Both the battle unit and its model must be of the heroine type; otherwise the previously
    // remembered heroine is kept.
    if (heroine == nullptr || !model)
        return false;
    _selectedCharacter = heroine;
    // Skills without card ranks are created with rank 0.
    if (model->IsEnableAbility(Type_OpenAbility_Awake::PassiveSkill))
        CreateItem(model->PassiveSkill, 0);
    if (heroine->EnableLeaderSkill())
        CreateItem(model->LeaderSkill, 0);
    // Each active skill gives three cards. With passive, leader and awakening skill that makes 1 +
    // 1 + 6 + 1 = 9 items, just enough to turn on scrolling at the default ScrollEnableCount.
    for (const auto& active : {model->Active1Skill, model->Active2Skill})
        for (int32_t rank = 1; rank <= 3; ++rank)
            CreateItem(active, rank);
    CreateItem(model->AwakenSkill, 0);
    ItemCount = static_cast<int32_t>(Items().size());
    return true;
}

bool UIBattleDetailInfo_ValkyrieSkillList::IsOwnItem(const UIBattleDetailInfo_SkillListItem& item) const
{
    return dynamic_cast<const UIBattleDetailInfo_ValkyrieSkillListItem*>(&item) != nullptr;
}

void UIBattleDetailInfo_ValkyrieSkillList::RequestSkillInfo(const UIBattleDetailInfo_SkillListItem& item)
{
    auto request = SkillValueRequest(item);
    if (!request)
        return;
    // If the heroine is gone, the request still goes out, with Attack left at its initial value.
    if (BattleCharacter* heroine = _selectedCharacter.Get(); heroine != nullptr && heroine->Data())
        request->Attack = heroine->Data()->GetCurrentStat(Type_Attribution::Attack);
    SendMessage(MessageID::Call_Info_GetInGameSkillValue, engine::Payload(request));
}
