/*
 * Writes one slot of the skill dialog for a given skill and rank. Passive and leader skills put
 * their stored explanation straight into the left label. Active and awaken skills work out two
 * levels and send one request for each, and the callback in the request writes the label. The
 * condition button is set up for every skill type, and the slot then shows itself through the base
 * class.
 */
#include "ui/PopupDialog_SkillDetailView_SkillSlot.h"

#include <memory>
#include <string>

#include "records/Msg_BattleSkill.h"
#include "resources/ResourceLoad.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Skill.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Skill_info.h"
#include "ui/UICommonGlobal_Buttons.h"
#include "ui/UISprite.h"

void PopupDialog_SkillDetailView_SkillSlot::Set(const Data_Skill& skillData, int rank, bool levelUpInfo,
                                                bool onlyMaxLevelInfo)
{
    switch (skillData.Type)
    {
    case Type_Skill::Passive:
        if (PassiveIcon)
        {
            const auto sprite = ResourceLoad::GetSkillImage(skillData.Image_IconName().value_or(std::string()));
            // The result of Apply decides visibility, so the icon object is hidden when it returns
            // false.
            PassiveIcon->GameObject().SetActive(ui_sprite::Apply(*PassiveIcon, sprite));
        }
        SetLabel(LeftSkillInfo, skillData.Explication().value_or(std::string()));
        break;
    case Type_Skill::Leader:
        SetLabel(LeftSkillInfo, skillData.Explication().value_or(std::string()));
        break;
    case Type_Skill::Active:
    case Type_Skill::Awaken:
    {
        if (NextIcon)
        {
            // With onlyMaxLevelInfo both sides stand for the same level, so the arrow and the
            // right text are hidden.
            NextIcon->SetActive(!onlyMaxLevelInfo);
            if (RightSkillInfo)
                RightSkillInfo->GameObject().SetActive(!onlyMaxLevelInfo);
        }
        if (CardMark)
            ui_sprite::Apply(*CardMark, ResourceLoad::GetIcon(skillData.GetSkillTypeIconName(rank).value_or(std::string())));
        SendMessageImmediate(MessageID::Call_Info_SetCharcterSkillValue_ID, skillData.CharacterID);
        const int level = skillData.Level;
        // For a skill at level 5, onlyMaxLevelInfo gives 5 and 5, levelUpInfo gives 5 and 6, and
        // neither flag gives 4 and 5. When both flags are set, onlyMaxLevelInfo wins.
        const int left = onlyMaxLevelInfo || levelUpInfo ? level : level - 1;
        const int right = onlyMaxLevelInfo ? level : levelUpInfo ? level + 1 : level;
        if (LeftSkillInfo)
            RequestSkillText(skillData, rank, left, LeftSkillInfo);
        if (RightSkillInfo)
            RequestSkillText(skillData, rank, right, RightSkillInfo);
        break;
    }
    }
    if (Button_Condition)
        Button_Condition->SetConditionInfo(Table_Manager::Instance().GetData<Table_Skill_info>(skillData.ID()));
    PopupDialogBase::Show();
}

void PopupDialog_SkillDetailView_SkillSlot::RequestSkillText(const Data_Skill& skillData, int rank, int level,
                                                             const engine::Ref<engine::ui::Text>& label)
{
    auto request = std::make_shared<Msg_BattleGetSkillValue>();
    // A rank without an explanation sends a default-constructed record, so the request still goes
    // out.
    request->SkillExplicationInfo = skillData.GetSkillExplication(rank).value_or(Data_Skill::SkillExplicationInfo{});
    request->CharacterID = skillData.CharacterID;
    request->SkillID = skillData.ID();
    request->SkillRank = rank;
    request->SkillLevel = level;
    // The lambda keeps its own copy of the Ref, because the parameter is itself a reference that
    // may not outlive this call. The Ref is tested when the text arrives, and an empty one is
    // skipped.
    request->Callback = [label](const std::string& text)
    {
        if (label)
            label->SetText(text);
    };
    SendMessage(MessageID::Call_Info_GetSkillValue, engine::Payload(request));
}
