#pragma once
// The request of the skill detail dialog.

#include <cstdint>
#include <memory>

class Data_Skill;

/// The request of the skill detail dialog (Call_Popup_ShowDialog_SkillDetailView). Travels as a
/// std::shared_ptr<Msg_Popup_DetailView>.
struct Msg_Popup_DetailView
{
    bool OnlyMaxLevelInfo = false;
    bool LevelUpInfo = false;
    std::shared_ptr<Data_Skill> SkillData;
};
