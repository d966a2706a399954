#pragma once
// The popup that lists the status effects a skill can cause.

#include <memory>
#include <string_view>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/UIBase.h"

class Table_Skill_info;

namespace engine::ui
{
class Text;
}

/// One line of the abnormal-state popup.
class UIAbnormalState_Slot : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Text;

    /// Sets the line to the text of `textKey` in the player's language.
    void SetCondition(std::string_view textKey);
};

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
