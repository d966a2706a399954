#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Skill_Valkyrie;
namespace engine::ui
{
class ScrollRect;
} // namespace engine::ui

/// Scroll state of the selected skill's value lines: scrolling only beyond four lines.
class UICharacterInfo_Skill_Active : public UIBase
{
public:
    static constexpr int ScrollEnableCount = 4;
    engine::Ref<engine::ui::ScrollRect> StatScroll;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Skill_Valkyrie> _skill;
};
