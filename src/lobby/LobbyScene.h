#pragma once
// The lobby scene.

#include "core/MessageListener.h"

namespace engine
{
class Engine;
class Scene;
} // namespace engine

/// The scene "LobbyScene", which hosts the content download, the title, the sign-in and the
/// lobby screen. For now its root carries this component, a canvas and a labelled
/// placeholder; the screens arrive with their issues.
///
/// On the first player model after the scene loads it opens the content download window the first time in a run (the
/// hand-over key `ContentsDownload`), and the title the first time after that (`Intro`). Each
/// time the lobby screen "UILobby_01" is shown it asks for the notices (and, on its first
/// showing after a login, for the daily check) and has the new marks updated.
class LobbyScene : public MessageListener
{
public:
    static constexpr const char* ContentsDownloadWindow = "UIContentsDownload";
    static constexpr const char* IntroWindow = "UIIntro";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Registers the scene's factory under its scene name, replacing the placeholder.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);

protected:
    void AddMessageListener() override;

private:
    bool _dailyCheckDue = false;
    bool _modelTaken = false;
};
