/*
 * Opens the result dialog for finished skill training, reusing the children already under Content
 * instead of creating cells. ShowRequest supplies the localized texts and an empty callback; Show
 * fills the slots before it calls the base class.
 */
#include "ui/PopupDialog_SkillTrainingComplete.h"

#include <utility>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "ui/UILabSkillTrainingCompleteSlot.h"

void PopupDialog_SkillTrainingComplete::AwakeImpl()
{
    PopupDialogBase::AwakeImpl();
    BindClick(OkButton, &PopupDialogBase::OnClickYes);
}

void PopupDialog_SkillTrainingComplete::ShowRequest(const engine::Payload& request)
{
    if (auto list = request.As<SkillList>())
        Show(TextManager::Instance().GetText("ui_skill_training_complete"),
             TextManager::Instance().GetText(String_OK), *list, {});
}

void PopupDialog_SkillTrainingComplete::Show(const std::string& title, const std::string& yesText,
                                             const SkillList& completeSkillList, PopupController::PopupResult callBack)
{
    _callBack = std::move(callBack);
    SetLabel(Title, title);
    SetLabel(OkText, yesText);
    if (engine::GameObject* content = Content.Get())
    {
        // Hides what an earlier, longer list left behind: after five skills, a list of two leaves
        // just children 0 and 1 active.
        for (size_t i = 0; i < content->ChildCount(); ++i)
            content->GetChild(i)->SetActive(false);
        // Stops at the shorter of the two, so the index is valid for both the list and the
        // children.
        for (size_t i = 0; i < completeSkillList.size() && i < content->ChildCount(); ++i)
        {
            engine::GameObject* child = content->GetChild(i);
            child->SetActive(true);
            if (auto* slot = child->GetComponent<UILabSkillTrainingCompleteSlot>())
                slot->Set(completeSkillList[i]);
        }
    }
    PopupDialogBase::Show();
}
