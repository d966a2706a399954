/*
 * Fills the monster popup and shows the text of one chosen skill at a time. A set-info message
 * leads to SetInfo, which writes the stats and hands out the skills to the entry widgets. A click
 * message, whether from an entry or posted by SetInfo for the first one, leads to ShowSkill, so
 * both take the same path. Texts with values are not worked out here: ShowSkill sends a request
 * and a callback fills the label.
 */
#include "stage/UIMonsterInformation.h"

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

// Popup ------------------------------------------------------------------------------------------

void UIMonsterInformation::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_MonsterInfomation_SetInfo);
    AddListener(MessageID::Event_MonsterInfomation_OnClick_Skill);
}

void UIMonsterInformation::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_MonsterInfomation_SetInfo:
        if (auto monster = data.As<Data_Character_Monster>())
            SetInfo(std::move(monster));
        break;
    case MessageID::Event_MonsterInfomation_OnClick_Skill:
        // Two checks: the payload must hold a handle, and the handle's entry must still exist when
        // the message arrives.
        if (const auto entry = data.As<engine::Ref<UIMonsterInfomationSkill>>(); entry && *entry)
            ShowSkill(*entry->Get());
        break;
    default: break;
    }
}

void UIMonsterInformation::SetActiveSkill(std::shared_ptr<Data_Skill> skillData, int32_t rank, size_t index)
{
    // Entries past the end of the list, or left unset, are dropped silently, so a monster with
    // more skills than widgets shows just the first ones.
    if (index < ActiveSkills.size() && ActiveSkills[index])
    {
        ActiveSkills[index]->GameObject().SetActive(true);
        ActiveSkills[index]->Set(std::move(skillData), rank);
    }
}

void UIMonsterInformation::SetPassiveSkill(std::shared_ptr<Data_Skill> skillData, size_t index)
{
    if (index < PassiveSkills.size() && PassiveSkills[index])
    {
        PassiveSkills[index]->GameObject().SetActive(true);
        PassiveSkills[index]->Set(std::move(skillData), 0);
    }
}

void UIMonsterInformation::SetInfo(std::shared_ptr<Data_Character_Monster> monster)
{
    _currentMonsterData = std::move(monster);
    // Announced before the first entry is chosen below, so the monster is sent ahead of any
    // request ShowSkill makes for a text with its values.
    SendMessageImmediate(MessageID::Call_Info_SetCharcterSkillValue,
                         engine::Payload(std::static_pointer_cast<Data_Character>(_currentMonsterData)));
    const Data_Character_Monster& m = *_currentMonsterData;
    kit::SetText(MonsterName, m.Name());
    kit::SetText(MonsterLevel, GameUtil::ToLevelText(m.Level));
    if (MonsterImage)
        stage_widgets::ApplyOrKeep(*MonsterImage, ResourceLoad::GetCharacterPotraitImage(m.ResourceKey().value_or(""), 0));
    kit::SetText(Hp, GameUtil::NumberToText(m.GetUIStat(Type_Attribution::HP)));
    kit::SetText(AttackAbility, GameUtil::NumberToText(m.AttackAbility_UI()));
    kit::SetText(DefenceAbility, GameUtil::NumberToText(m.DefenceAbility_UI()));
    kit::SetText(CriticalAbility, GameUtil::NumberToText(m.CriticalAbility_UI()));
    // Hides what the last monster used; the setters below switch on again just the entries this
    // one needs.
    for (auto* list : {&ActiveSkills, &PassiveSkills})
        for (const auto& entry : *list)
            if (entry)
                entry->GameObject().SetActive(false);
    // The index runs on across skills: two active skills take entries 0 to 2 and 3 to 5, and the
    // awakening skill then gets entry 6 with rank 0.
    size_t next = 0;
    for (const auto& skill : m.GetSkillDataByType(Type_Skill::Active))
        for (int32_t rank = 1; rank <= 3; ++rank)
            SetActiveSkill(skill, rank, next++);
    if (const auto awaken = m.GetSkillDataByType(Type_Skill::Awaken); !awaken.empty())
        SetActiveSkill(awaken.front(), 0, next);
    size_t passive = 0;
    for (const auto& skill : m.GetSkillDataByType(Type_Skill::Passive))
        SetPassiveSkill(skill, passive++);
    if (!ActiveSkills.empty() && ActiveSkills.front() && ActiveSkills.front()->SkillData())
        SendMessage(MessageID::Event_MonsterInfomation_OnClick_Skill,
                    std::make_shared<engine::Ref<UIMonsterInfomationSkill>>(ActiveSkills.front()));
}

void UIMonsterInformation::ShowSkill(UIMonsterInfomationSkill& entry)
{
    const auto& skill = entry.SkillData();
    if (!skill)
        return;
    // These kinds have one text without a rank, which can be written directly; the others need
    // their values filled in for the entry's rank.
    if (skill->Type == Type_Skill::Leader || skill->Type == Type_Skill::Passive)
    {
        if (const auto text = skill->Explication())
            kit::SetText(SkillInfo, *text);
    }
    else if (const auto explication = skill->GetSkillExplication(entry.Rank()))
    {
        // Without a text at the rank the previous one stays.
        auto request = std::make_shared<Msg_BattleGetSkillValue>();
        request->SkillExplicationInfo = *explication;
        request->CharacterID = skill->CharacterID;
        request->SkillID = skill->ID();
        request->SkillLevel = skill->Level;
        request->SkillRank = entry.Rank();
        // The callback keeps a handle to the label and no pointer to the popup, so an answer that
        // comes after the label is destroyed is ignored.
        engine::Ref<engine::ui::Text> label = SkillInfo;
        request->Callback = [label](const std::string& text) {
            if (label)
                label->SetText(text);
        };
        SendMessage(MessageID::Call_Info_GetSkillValue, engine::Payload(request));
    }
    kit::SetText(SkillName, skill->Name().value_or(""));
    kit::SetText(SkillType, GameUtil::GetSkillTypeName(skill->Type));
    // Goes through both lists, so choosing a passive skill also clears the mark on an active one.
    for (auto* list : {&ActiveSkills, &PassiveSkills})
        for (const auto& other : *list)
            if (other)
                other->SetSelection(other.Get() == &entry);
    if (Button_Condition)
        Button_Condition->SetConditionInfo(Table_Manager::Instance().GetData<Table_Skill_info>(skill->ID()));
}
