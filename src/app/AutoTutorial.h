#pragma once
// Development runs that play the first-play tutorial by themselves (--auto-tutorial) and end
// when it is over (--exit-after-tutorial).

#ifdef GC_DEV_TOOLS

#include <memory>

#include "core/MessageListener.h"

class Table_Tutorial;

/// Acts as a new player on the tutorial overlay: once the current step's object has shown for
/// a moment, it taps the step's next button, presses its press button, or holds its detail
/// button for HoldSeconds of real time — one action per step. On a free step of a battle (one
/// with no guide object, which waits for a turn end or a win) it plays the first card of the
/// hand every CardSeconds while its team's turn lets it choose, so a wave that survives the
/// guided cards is fought on.
class AutoTutorial : public MessageListener
{
public:
    static constexpr float CardSeconds = 0.3f;
    static constexpr float HoldSeconds = 0.6f;
    /// How long a step shows before the player acts (real seconds).
    static constexpr float ReadSeconds = 0.3f;
    /// The step that waits for the result screen's end button, which the player presses.
    static constexpr const char* EndStepKey = "stage3_end";

    /// Whether the first scene carries this component (the client's --auto-tutorial).
    static void SetEnabled(bool enabled);
    static bool Enabled();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    /// Whether `step` waits for the battle rather than for a touch.
    static bool FreeStep(const Table_Tutorial& step);
    void PlayFreeStep(float dt);

    std::shared_ptr<const Table_Tutorial> _step;
    bool _allyTurn = false;   // the player's team chooses its cards
    float _turnSeconds = 0.0f; // real seconds since the last card was chosen (or the turn began)
    bool _acted = false;
    float _shown = 0.0f;
    float _held = -1.0f; // real seconds the detail button has been held; below 0 while not held
};

/// Ends the run with exit code 0 once the first-play tutorial is recorded as done (1008) and
/// the lobby screen shows with no tutorial running.
class ExitAfterTutorial : public MessageListener
{
public:
    static constexpr int32_t FirstPlayDone = 1008;
    static constexpr const char* LobbyWindow = "UILobby_01";

    static void SetEnabled(bool enabled);
    static bool Enabled();
    /// Whether the run got there.
    static bool Reached();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    bool _lobbyShown = false;
};

#endif
