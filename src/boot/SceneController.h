#pragma once
// The scene switcher: loads and unloads scenes behind the scene curtain, and resets the game.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

struct Msg_DeliveryData;

namespace engine
{
class GameObject;
}

/// Lives on the first scene's persistent root; every other scene is added over that scene and
/// removed when the next one arrives. Nobody calls it: Call_Scene_ messages drive it and it
/// answers with Event_SceneChange_ messages.
///
/// A change is a hand-shake with the curtain: the request locks input and announces the start;
/// the curtain closes and posts Event_SceneChange_Start_ActionEnd; the load routine adds the
/// new scene, unloads the old one, finds the new root (named like its scene), posts the
/// deliveries queued for after the load and then Event_SceneChange_End; the curtain opens and
/// posts Event_SceneChange_End_ActionEnd, which ends the change. Only then is a new change
/// accepted; requests that arrive meanwhile are dropped (`_loading`).
///
/// Push and back close the curtain themselves (Event_SceneChange_Start_ActionBegin), since the
/// curtain closes by itself only for a load. A scene without its root object is logged, then
/// the change ends as usual (Event_SceneChange_End with an empty name opens the curtain), so a
/// later load still works.
///
/// The game reset: Call_Scene_ResetReady closes the curtain, then Call_Game_Reset goes to every
/// controller; this one kills the tweens, clears the bus and the hand-over store, sets the time
/// scale to 1 and reloads the first scene alone, its persistent root included, so every
/// controller starts afresh.
class SceneController : public MessageListener
{
public:
    /// The name of the scene the reset reloads (the first scene); set once at start-up.
    static void SetFirstSceneName(std::string name);
    static const std::string& FirstSceneName();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Begins a change to `sceneName`: refused while one is under way.
    void LoadReady(const std::string& sceneName, bool push);
    /// Starts the load routine at once, without the curtain and without touching `_loading`.
    void LoadScene(const std::string& sceneName);

    const std::string& PreLoadedSceneName() const { return _preLoadedSceneName; }
    bool IsLoading() const { return _loading; }
    /// The root of the scene added last; null once that scene is unloaded.
    engine::GameObject* CurrentScene() const { return _currentScene.Get(); }

protected:
    void AddMessageListener() override;

private:
    engine::Routine Load(std::string sceneName);
    engine::Routine LoadSceAsy(std::string sceneName);
    engine::Routine Reset();
    void SendSceneDeliveryMessage();
    void Pop();
    void GameReset();

    std::string _preLoadedSceneName;
    engine::Ref<engine::GameObject> _currentScene;
    std::vector<engine::Ref<engine::GameObject>> _pushSceneList;
    std::deque<std::shared_ptr<Msg_DeliveryData>> _sceneDeliveryQueue;
    bool _loading = false;
    std::string _loadingSceneName;
    bool _loadingScenePush = false;
    bool _loadingScenePop = false;
    bool _resetReady = false;
    // A second curtain's Start_ActionEnd must not start a second load of the same change.
    bool _loadRunning = false;
};
