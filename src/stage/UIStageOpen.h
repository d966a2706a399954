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

/// Announces that a world's difficulty has opened, with the world's picture and icon. The
/// stage screen asks for it as it builds, while the screen curtain that brought it in is still
/// lifting and taps reach nothing: the notice waits, unseen, until taps reach the screen again
/// (at most MaxWaitSeconds of real time), so that its button takes the first tap it shows for.
class UIStageOpen : public UIBase
{
public:
    static constexpr const char* WindowName = "UIStageopen";
    static constexpr float MaxWaitSeconds = 3.0f;

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> Backgroud, Icon;
    engine::Ref<engine::ui::Text> Name;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// An animation hook; nothing to do.
    void EndedShowAnimation() {}

    /// Whether the notice waits for taps to reach the screen before it shows.
    bool IsWaiting() const { return _waiting; }

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    /// Shows or hides the notice's window and its shade.
    void ShowNotice(bool shown);

    bool _waiting = false;
    float _waited = 0.0f;
};
