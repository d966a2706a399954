#pragma once
// The content-opened window, whose panels stay hidden.

#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Hides every entry of Contents when it is created; it hears Call_ContentOpen_Set and does
/// nothing with it. Its close button (UIContentsOpen_Button_Close) closes the window.
class UIContentsOpen : public MessageListener
{
public:
    std::vector<engine::Ref<engine::GameObject>> Contents;
    engine::Ref<engine::ui::Text> Title;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};

/// The close button of the content-opened window: Call_UI_Pop.
class UIContentsOpen_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
