/*
 * Declares a list entry that remembers its line and the editor to open it in.
 */
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/StoryRecords.h"
#include "devtools/UIText.h"

namespace engine
{
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

class UIText_List_Item : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> Label;
    engine::Ref<engine::ui::Button> Button;

    void SetInfo(std::shared_ptr<const Conversation_Text> line, UIText* owner);

private:
    // Kept for the click handler; a null line gives an empty label.
    std::shared_ptr<const Conversation_Text> _line;
    engine::Ref<UIText> _owner;
};
