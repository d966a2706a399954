/*
 * Draws one skill entry of the monster popup and reports clicks on it. Set stores the skill and
 * rank, hides both looks and then shows the one that fits the skill's type. The popup reads the
 * stored pair back through SkillData and Rank when the entry is clicked, and uses SetSelection to
 * mark the chosen one.
 */
#include "stage/UIMonsterInfomationSkill.h"

#include <string>
#include <utility>

#include "battle/cards/UISkillCard.h"
#include "records/Msg_BattleSkill.h"
#include "core/Type_Attribution.h"
#include "core/Type_Skill.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Skill.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Skill_info.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/kit/Helpers.h"

void UIMonsterInfomationSkill::Set(std::shared_ptr<Data_Skill> skillData, int32_t rank)
{
    _skillData = std::move(skillData);
    _rank = rank;
    // Entries are reused for other monsters, so everything is hidden first; with no skill, or a
    // type other than the three below, neither look is shown.
    kit::Show(Selection, false);
    if (ActiveSkill)
        ActiveSkill->GameObject().SetActive(false);
    kit::Show(PassiveSkill, false);
    if (!_skillData)
        return;
    switch (_skillData->Type)
    {
    case Type_Skill::Active:
    case Type_Skill::Awaken:
        if (ActiveSkill)
        {
            // Shown only: the card takes no play and draws no disabled cover.
            ActiveSkill->GameObject().SetActive(true);
            ActiveSkill->Set(_skillData->Type, _skillData->Image_Card().value_or(""),
                             _skillData->GetSkillTypeLongIconName(rank).value_or(""), rank);
            kit::Show(ActiveSkill->Disable, false);
        }
        break;
    case Type_Skill::Passive:
        kit::Show(PassiveSkill, true);
        if (PassiveIcon)
            stage_widgets::ApplyOrKeep(*PassiveIcon,
                                       ResourceLoad::GetSkillImage(_skillData->Image_IconName().value_or("")));
        break;
    default: break;
    }
}

void UIMonsterInfomationSkill::SetSelection(bool selection)
{
    kit::Show(Selection, selection);
    // The position is set outright, not added, so repeated calls don't drift: a chosen entry
    // stands at y 10, the others at y 0.
    if (Window)
        Window->Transform().SetLocalPosition({0, selection ? SelectionY : 0.0f, 0});
}

void UIMonsterInfomationSkill::OnClickImpl()
{
    // The entry travels as a handle that reads null once it is destroyed.
    SendMessage(MessageID::Event_MonsterInfomation_OnClick_Skill,
                std::make_shared<engine::Ref<UIMonsterInfomationSkill>>(this));
}
