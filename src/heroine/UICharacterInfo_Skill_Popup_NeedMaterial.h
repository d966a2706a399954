#pragma once

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The amounts of the next level's cost: owned plain, needed with separators, "-" when not
/// needed.
class UICharacterInfo_Skill_Popup_NeedMaterial : public UIBase
{
public:
    engine::Ref<engine::ui::Text> Gold;
    engine::Ref<engine::ui::Text> NeedMaterial1_Amount;
    engine::Ref<engine::ui::Text> NeedMaterial2_Amount;
    engine::Ref<engine::ui::Text> NeedMaterial3_Amount;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
