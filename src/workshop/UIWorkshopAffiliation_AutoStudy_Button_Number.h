#pragma once
// A number choice of the automatic rune study popup.

#include <vector>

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

/// Shows its number, its chosen look and its disabled look; a click chooses the number unless
/// the button is disabled.
class UIWorkshopAffiliation_AutoStudy_Button_Number : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::GameObject> Disable;
    std::vector<engine::Ref<engine::ui::Text>> Numbers;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetNumber(int32_t value);
    int32_t Number() const { return number; }
    bool IsDisabled() const;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    int32_t number = 0;
};
