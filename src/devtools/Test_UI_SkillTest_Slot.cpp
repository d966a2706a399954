/*
 * Fires a unit's skills outside the normal card flow. The slot remembers the latest target posted
 * by the battle; a click then begins the unit's turn and posts the skill action with that target
 * and the window's level and rank.
 */
#include "devtools/Test_UI_SkillTest_Slot.h"

#include <charconv>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleSkill.h"
#include "core/MessageManager.h"
#include "core/Test_Manager.h"
#include "core/Type_Skill.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"
#include "devtools/Test_UI_SkillTest_Window.h"

namespace
{

// Shows the first `shown` buttons and hides the rest: of three buttons with `shown` 2, the third
// is hidden. Unset entries are skipped but still count as a position.
void Show(const std::vector<engine::Ref<engine::GameObject>>& buttons, size_t shown)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->SetActive(i < shown);
}

} // namespace

// ---- Test_UI_SkillTest_Slot ----

void Test_UI_SkillTest_Slot::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_SetTarget);
}

void Test_UI_SkillTest_Slot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // Only slots of allies record targets; a payload of another type leaves the last target in
    // place.
    if (msgID != MessageID::Event_Battle_SetTarget || !_unit || _unit->GroupID != CharacterGroupID::Ally)
        return;
    if (const auto target = data.As<Msg_BattleTarget>())
        _target = target->Target;
}

void Test_UI_SkillTest_Slot::Set(BattleCharacter* unit, Test_UI_SkillTest_Window* window)
{
    _unit = engine::Ref<BattleCharacter>(unit);
    _window = engine::Ref<Test_UI_SkillTest_Window>(window);
    // Without unit data the name text stays as it was, while the buttons are still set up.
    if (CharacterName && unit && unit->Data())
        CharacterName->SetText(fmt::format("[{}]{}", unit->Data()->ID(), unit->Data()->Name()));
    Show(SkillButtonList, MaxSkill);
    Show(AwakenSkillButtonList, MaxAwakenSkill);
}

void Test_UI_SkillTest_Slot::OnClickSkill(int n) { Fire(false, n); }

void Test_UI_SkillTest_Slot::OnClickAwakenSkill(int n) { Fire(true, n); }

void Test_UI_SkillTest_Slot::Fire(bool awaken, int n)
{
    // Held across the posts: a listener may end the unit.
    const engine::Ref<BattleCharacter> unit = _unit;
    // The button number counts from 1: n = 1 takes entry 0, and n = 2 on a unit with one skill
    // does nothing.
    if (!unit || !unit->Data() || n < 1)
        return;
    const auto skills = unit->Data()->GetSkillDataByType(awaken ? Type_Skill::Awaken : Type_Skill::Active);
    if (static_cast<size_t>(n) > skills.size())
        return;
    const std::shared_ptr<Data_Skill>& skill = skills[static_cast<size_t>(n - 1)];
    // A unit that is not an ally acts with an empty target.
    if (unit->GroupID != CharacterGroupID::Ally)
        _target = {};
    const int32_t rank = _window ? _window->CardRankValue() : 1;
    // The level is written into the skill object itself, so it must be set before the action that
    // carries it is posted. Without a window, level and rank are both 1.
    skill->SetLevel(_window ? _window->SkillLevelValue() : 1);
    // The turn begins before the action. The target is read after this post, so one chosen while
    // the turn begins is the one used.
    SendMessageImmediate(MessageID::Event_Battle_BeginTurn, BattleCharacter::ToPayload(unit.Get()));
    auto action = std::make_shared<Msg_BattleSkill>();
    action->Character = unit;
    action->Target = _target;
    action->SkillData = skill;
    action->CardRank = rank;
    SendMessageImmediate(MessageID::Event_Battle_ActionSkill, engine::Payload(action));
}
