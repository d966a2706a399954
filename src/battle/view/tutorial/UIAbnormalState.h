#pragma once
// The popup that lists the status effects a skill can cause.

#include <memory>
#include <string_view>
#include <vector>

#include "battle/view/tutorial/UIAbnormalState_Slot.h"
#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

class Table_Skill_info;

namespace engine::ui
{
class Text;
}

/// "UIAbnormal state": one line per text key of the skill's `skill_condition_expl` ("#"
/// between keys), in key order; keys beyond the slots are not shown, slots beyond the keys keep
/// the template's state. Once filled it moves itself onto the popup layer above the battle.
class UIAbnormalState : public UIBase
{
public:
    static constexpr const char* WindowName = "UIAbnormal state";

    std::vector<engine::Ref<UIAbnormalState_Slot>> Slots;

    void SetSkillInfo();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<const Table_Skill_info> _info;
};
