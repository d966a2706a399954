/*
 * Declares the list entry that ties a scenario to the panel where it can be picked.
 */
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/StoryRecords.h"

namespace engine
{
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class UIProduction;

/// An entry of the scenario list.
class UIProduction_DataList_Item : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> Label;
    engine::Ref<engine::ui::Button> Button;

    void SetInfo(std::shared_ptr<Conversation_Scenario> scenario, UIProduction* owner);
    const std::shared_ptr<Conversation_Scenario>& Scenario() const { return _scenario; }

private:
    std::shared_ptr<Conversation_Scenario> _scenario;
    // Checked on each click; without an owner the label still turns red but nothing is picked.
    engine::Ref<UIProduction> _owner;
};
