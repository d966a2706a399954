#pragma once
// A mode tab of the automatic rune study popup.

#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "workshop/UIWorkshopAffiliation_AutoStudy_Window.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// Shows whether its mode is chosen and labels itself with the mode's chosen number
/// ("+n levels" or "n times"); a click chooses its mode.
class UIWorkshopAffiliation_AutoStudy_Button_Upgrade : public UIButtonBase
{
public:
    using AutoStudyType = UIWorkshopAffiliation_AutoStudy_Window::AutoStudyType;

    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    std::vector<engine::Ref<engine::ui::Text>> TapNames;
    AutoStudyType Type = AutoStudyType::Type1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Label(int32_t number);
};
