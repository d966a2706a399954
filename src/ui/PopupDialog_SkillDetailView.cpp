/*
 * Fills and opens the dialog that explains one skill. A request payload is unpacked in ShowRequest
 * and passed on to Show, which writes the labels, makes visible the group that matches the skill's
 * type and hands the skill to the slot components on that group's children. The slots write their
 * own texts, and the base class's Show runs last, when the content has been set up.
 */
#include "ui/PopupDialog_SkillDetailView.h"

#include <utility>

#include "core/Msg_Popup_DetailView.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "model/Data_Skill.h"
#include "ui/PopupDialog_SkillDetailView_SkillSlot.h"

namespace
{
// Yields null for an index past the last child. The check matters for the single-slot kinds, where
// Show asks for child 0 without looking at the child count.
PopupDialog_SkillDetailView_SkillSlot* SlotOf(engine::GameObject& group, size_t child)
{
    return child < group.ChildCount() ? group.GetChild(child)->GetComponent<PopupDialog_SkillDetailView_SkillSlot>()
                                      : nullptr;
}
} // namespace

void PopupDialog_SkillDetailView::AwakeImpl()
{
    PopupDialogBase::AwakeImpl();
    BindClick(OkButton, &PopupDialogBase::OnClickYes);
}

void PopupDialog_SkillDetailView::ShowRequest(const engine::Payload& request)
{
    auto detail = request.As<Msg_Popup_DetailView>();
    if (!detail || !detail->SkillData)
        return;
    Show(TextManager::Instance().GetText("ui_lab_st_skill_details"), {}, *detail->SkillData, detail->LevelUpInfo,
         detail->OnlyMaxLevelInfo, {});
}

void PopupDialog_SkillDetailView::Show(const std::string& title, const std::string& /*yesText*/,
                                       const Data_Skill& skillData, bool levelUpInfo, bool onlyMaxLevelInfo,
                                       PopupController::PopupResult callBack)
{
    _callBack = std::move(callBack);
    SetLabel(Title, title);
    SetLabel(SkillName, skillData.Name().value_or(std::string()));
    // The skill card of the rank (a widget of the card hand) is not part of this dialog's
    // template, so the level line beside it stays empty.
    SetLabel(SkillLevel, {});

    // Stays null for a type outside the four cases: the groups then keep their state and no slot
    // is filled, but the dialog still opens.
    const engine::Ref<engine::GameObject>* shown = nullptr;
    switch (skillData.Type)
    {
    case Type_Skill::Active: shown = &ActiveSkill; break;
    case Type_Skill::Awaken: shown = &AwakenSkill; break;
    case Type_Skill::Leader: shown = &LeaderSkill; break;
    case Type_Skill::Passive: shown = &PassiveSkill; break;
    }
    if (shown != nullptr)
    {
        // Compares the addresses of the member fields, not the objects they refer to, so the match
        // holds even for an empty reference.
        for (const auto* group : {&ActiveSkill, &AwakenSkill, &LeaderSkill, &PassiveSkill})
            SetShown(*group, group == shown);
        if (engine::GameObject* group = shown->Get())
        {
            // Child index k stands for rank k + 1: an active group with three children is filled
            // for ranks 1, 2 and 3.
            const size_t slots = skillData.Type == Type_Skill::Active ? group->ChildCount() : 1;
            for (size_t k = 0; k < slots; ++k)
                if (auto* slot = SlotOf(*group, k))
                    slot->Set(skillData, static_cast<int>(k) + 1, levelUpInfo, onlyMaxLevelInfo);
        }
    }
    PopupDialogBase::Show();
}
