#pragma once
// One rank's slot of the skill detail dialog.

#include "engine/Ref.h"
#include "ui/PopupDialogBase.h"

class Data_Skill;
class UICommonAbnormalStateButton;

namespace engine::ui
{
class Image;
}

/// The explanation of a skill at one card rank: for active and awaken skills the text at two
/// levels (left and right of the arrow), evaluated by the skill-value service; for passive
/// and leader skills the plain explanation.
class PopupDialog_SkillDetailView_SkillSlot : public PopupDialogBase
{
public:
    engine::Ref<engine::ui::Text> LeftSkillInfo;  // may be absent
    engine::Ref<engine::ui::Text> RightSkillInfo; // may be absent
    engine::Ref<engine::GameObject> NextIcon;     // may be absent
    engine::Ref<engine::ui::Image> PassiveIcon;   // may be absent
    engine::Ref<engine::ui::Image> CardMark;      // may be absent
    engine::Ref<UICommonAbnormalStateButton> Button_Condition;

    void Set(const Data_Skill& skillData, int rank, bool levelUpInfo, bool onlyMaxLevelInfo);

private:
    void RequestSkillText(const Data_Skill& skillData, int rank, int level, const engine::Ref<engine::ui::Text>& label);
};
