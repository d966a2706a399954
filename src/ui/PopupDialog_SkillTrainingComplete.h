#pragma once
// The dialog that lists the skills just trained.

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/PopupDialogBase.h"

class Data_Skill;

/// One result slot (a UILabSkillTrainingCompleteSlot, child i of `Content`) per trained
/// skill; the other children are hidden.
class PopupDialog_SkillTrainingComplete : public PopupDialogBase
{
public:
    /// The payload of Call_Popup_ShowDialog_SkillTrainingComplete: the trained skills, each
    /// already at its new level.
    using SkillList = std::vector<std::shared_ptr<Data_Skill>>;

    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> OkText;
    engine::Ref<engine::ui::Button> OkButton;
    engine::Ref<engine::GameObject> Background;
    engine::Ref<engine::GameObject> Content;

    void Show(const std::string& title, const std::string& yesText, const SkillList& completeSkillList,
              PopupController::PopupResult callBack);
    void ShowRequest(const engine::Payload& request) override;

protected:
    void AwakeImpl() override;
};
