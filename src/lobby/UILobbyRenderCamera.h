#pragma once
// Switches the camera that draws the wallpaper layer: it runs only under the lobby, the
// title and the customisation screen. The camera's object is switched, so it sits apart
// from this listener's.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class Camera;
} // namespace engine

/// Switches the camera that draws the wallpaper layer: it runs only under the lobby, the
/// title and the customisation screen. The camera's object is switched, so it sits apart
/// from this listener's.
class UILobbyRenderCamera : public MessageListener
{
public:
    /// The layer the wallpapers are drawn on; only this camera sees it.
    static constexpr int WallpaperLayer = 12;

    engine::Ref<engine::Camera> RenderCamera;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void Start() override;
    void AddMessageListener() override;
};
