#pragma once
// Two-finger scaling and turning of the lobby heroine while the customisation screen is up.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// Reads the frame's two-finger gesture (engine::Input::FrameMultiGesture) and applies it
/// to Target: the fingers' spreading scales it uniformly, their turning turns it about the
/// screen axis. It acts only between Event_LobbyChange_Show and Event_LobbyChange_Hide.
/// Runs in Update, so the screen's clamp in LateUpdate sees the same frame's result.
class LobbyTouchGesture : public MessageListener
{
public:
    /// Scale change per unit of distance change (a fraction of the screen's diagonal).
    static constexpr float ScalePerDistance = 4.0f;

    engine::Ref<engine::GameObject> Target;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool MultiTouch() const { return _multiTouch; }

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    bool _multiTouch = false;
};
