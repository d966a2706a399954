#pragma once
// A day tab of the goal event panel.

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// A day tab; its day is set in the template. A day not yet open is dimmed and stays so.
class UIEventPanel_Goal_DayTab : public UIButtonBase
{
public:
    int32_t Day = 0;
    std::vector<engine::Ref<engine::ui::Text>> TMPs_Days;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::GameObject> Dim;

    /// Writes the day into every text; the template calls it once its parts are set.
    void DrawDayTexts();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    /// Posts its day. A dimmed tab (a day not yet open) does nothing.
    void OnClickImpl() override;
};
