#pragma once
// The component that starts the game from the first scene.

#include <functional>
#include <string_view>

#include "core/MessageListener.h"
#include "engine/Routine.h"

/// Starts the game. It sits on the persistent root object of the first scene, beside the bus
/// runner and the other persistent controllers. When it wakes it starts the game log and the
/// process-wide services; one frame after the scene has started it loads the built-in
/// tables and texts, announces them (`Event_Init_LoadedStaticData`) and asks for the logo
/// scene, both deferred. Every frame it moves the engine lines other threads captured into
/// the game log; it saves the log when it is destroyed, when the application goes to the
/// background and when it quits.
///
/// A game reset reloads the first scene and so makes a new GameInit, which runs the whole
/// sequence again; the log then only clears its stop, and loaded tables stay loaded.
class GameInit : public MessageListener
{
public:
    /// The services of higher subsystems that start-up calls. They are installed by the
    /// client's start-up code (the boot subsystem); a service not installed is skipped.
    struct Services
    {
        /// Marks the first lobby visit after a start: the hand-over store's `Init` key set to
        /// a boxed true (the lobby removes it on its first showing).
        std::function<void()> MarkStartForLobby;
        /// Loads the built-in static tables, only if they are not loaded yet.
        std::function<void()> LoadStaticTables;
        /// Loads the text tables.
        std::function<void()> LoadTexts;
        /// Turns the analytics reporter on and initialises the analytics service.
        std::function<void()> StartAnalytics;
        /// The social platform's app events: whether its interface is initialised, its
        /// initialisation (calling back when done), the app activation report and the
        /// logging of a named app event.
        std::function<bool()> IsSocialInitialized;
        std::function<void(std::function<void()> onInitialized)> InitSocial;
        std::function<void()> ActivateApp;
        std::function<void(std::string_view eventName)> LogAppEvent;
    };

    static void SetServices(Services services);

    /// The start sequence: static data, texts and the request for the logo scene.
    void StartGame();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnDestroyImpl() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine StartNextFrame();
    /// Reports the app activation to the social platform, initialising it first if needed.
    static void ReportAppActivation();
};
