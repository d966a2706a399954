#pragma once
// The logo screen of the logo scene.

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
}
} // namespace engine

/// Asks for the server settings as it is created, then shows the logo once the environment of
/// the run is known (the settings reply chose it, or the developer server choice did) and,
/// when the logo's direction ends, posts Event_Logo_DirectionEnd and loads the lobby scene.
/// The direction runs once per logo scene, whichever way the server was chosen.
///
/// The direction: after StartDelaySeconds a heroine's logo voice (the `etc_logo` of a voice
/// row drawn from all rows) plays and the logo fades in, stays for HoldSeconds and fades out.
class UILogo : public MessageListener
{
public:
    static constexpr float StartDelaySeconds = 1.0f;
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float HoldSeconds = 1.5f;
    /// From the start of the direction to its end, in game seconds.
    static constexpr float DirectionSeconds = StartDelaySeconds + FadeSeconds + HoldSeconds + FadeSeconds;

    /// The server-choice panel, built hidden; shown while a developer device is offered the choice.
    engine::Ref<engine::GameObject> ServerSelection;

    /// The developer's pick on the server-choice panel: the run's environment becomes
    /// `serverType` and the logo plays.
    void OnClickServer(int32_t serverType);

    /// The environment a development build picks when the server choice opens (the client's
    /// --server option); live until set.
    static void SetDeveloperServerType(int32_t serverType);
    static int32_t DeveloperServerType();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void BeginDirection();
    engine::Routine Direction();

    engine::Ref<engine::ui::Image> _logo;
    bool _start = false;
};
