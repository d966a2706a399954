#pragma once
// The dialog that explains a skill rank by rank.

#include <string>

#include "engine/Ref.h"
#include "ui/PopupDialogBase.h"

class Data_Skill;

/// The skill's name and, in the group of its kind, one slot per card rank (active skills)
/// or a single slot (awaken, leader and passive skills).
class PopupDialog_SkillDetailView : public PopupDialogBase
{
public:
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> SkillName;
    engine::Ref<engine::ui::Text> SkillLevel;
    engine::Ref<engine::GameObject> ActiveSkill;
    engine::Ref<engine::GameObject> AwakenSkill;
    engine::Ref<engine::GameObject> PassiveSkill;
    engine::Ref<engine::GameObject> LeaderSkill;
    engine::Ref<engine::ui::Button> OkButton;

    void Show(const std::string& title, const std::string& yesText, const Data_Skill& skillData, bool levelUpInfo,
              bool onlyMaxLevelInfo, PopupController::PopupResult callBack);
    /// A Msg_Popup_DetailView.
    void ShowRequest(const engine::Payload& request) override;

protected:
    void AwakeImpl() override;
};
