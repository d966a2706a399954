/*
 * Supplies the monster half of the skill list: which skills become items, which items belong to
 * this list, and which message asks for the numbered description. The base class calls these hooks
 * while it builds the list and handles a selection.
 */
#include "battle/view/detail/UIBattleDetailInfo_MonsterSkillList.h"

#include "battle/view/detail/UIBattleDetailInfo_MonsterSkillListItem.h"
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

// Returning false for a unit that is no monster makes Build stop before it touches the scroll view
// or selects an item.
bool UIBattleDetailInfo_MonsterSkillList::CreateItems(BattleCharacter* unit)
{
    if (dynamic_cast<BattleCharacterMonster*>(unit) == nullptr)
        return false;
    // Build has already checked that Data() is set.
    const Data_Character& model = *unit->Data();
    for (const auto& passive : model.GetSkillDataByType(Type_Skill::Passive))
        CreateItem(passive, 1);
    // Two active skills give six cards: ranks 1, 2, 3 of the first, then of the second.
    for (const auto& active : model.GetSkillDataByType(Type_Skill::Active))
        for (int32_t rank = 1; rank <= 3; ++rank)
            CreateItem(active, rank);
    if (const auto awakening = model.GetSkillDataByType(Type_Skill::Awaken); !awakening.empty())
        CreateItem(awakening.front(), 0);
    return true;
}

bool UIBattleDetailInfo_MonsterSkillList::IsOwnItem(const UIBattleDetailInfo_SkillListItem& item) const
{
    return dynamic_cast<const UIBattleDetailInfo_MonsterSkillListItem*>(&item) != nullptr;
}

void UIBattleDetailInfo_MonsterSkillList::RequestSkillInfo(const UIBattleDetailInfo_SkillListItem& item)
{
    // A skill without an explication gives a null request, and nothing is sent.
    if (auto request = SkillValueRequest(item))
        SendMessage(MessageID::Call_Info_GetSkillValue, engine::Payload(request));
}
