#pragma once
// The difficulty-opened notice "UIStageopen".

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Announces that a world's difficulty has opened, with the world's picture and icon.
class UIStageOpen : public UIBase
{
public:
    static constexpr const char* WindowName = "UIStageopen";

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> Backgroud, Icon;
    engine::Ref<engine::ui::Text> Name;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// An animation hook; nothing to do.
    void EndedShowAnimation() {}

protected:
    void AddMessageListener() override;
};
