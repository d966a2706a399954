/*
 * Two components that drive a run from their per-frame Update, both reading the shared
 * TutorialDataManager. AutoTutorial follows the current step: a step with neither guide object nor
 * story goes to PlayFreeStep, which sends card selections, while other steps are answered through
 * the buttons under the UITutorial overlay's current object. Team messages only set whose turn it
 * is and restart the card timer; the acting happens in Update. ExitAfterTutorial remembers that
 * the lobby window was named in a message, then polls the finished tutorials and quits the
 * application. The switches and the result are file-level flags, so the static accessors work
 * without a component.
 */
#include "app/AutoTutorial.h"

#ifdef GC_DEV_TOOLS

#include <algorithm>
#include <string>

#include "battle/CharacterGroupID.h"
#include "battle/cards/UIBattleCardController_Ally.h"
#include "battle/cards/UIBattleCardSlotController_Valkyrie.h"
#include "battle/view/tutorial/UIBattle_Button_TutorialEnd.h"
#include "core/LogManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "lobby/UITutorial.h"
#include "model/Data_Card.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Tutorial.h"

namespace
{
bool g_autoTutorial = false;
bool g_exitAfterTutorial = false;
bool g_tutorialDone = false;

// Inactive buttons are passed over, and null means none is shown, which lets Update try the next
// button type.
template <class T> T* ShownButton(engine::GameObject& step)
{
    for (T* button : step.GetComponentsInChildren<T>())
        if (button->GameObject().ActiveInHierarchy())
            return button;
    return nullptr;
}
} // namespace

void AutoTutorial::SetEnabled(bool enabled)
{
    g_autoTutorial = enabled;
}

bool AutoTutorial::Enabled()
{
    return g_autoTutorial;
}

void AutoTutorial::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_BeginTeamTurn);
    AddListener(MessageID::Event_Battle_BeginTeamAction);
}

void AutoTutorial::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Battle_BeginTeamTurn)
        _allyTurn = data.ValueOr<int32_t>(0) == CharacterGroupID::Ally;
    else if (msgID == MessageID::Event_Battle_BeginTeamAction)
        _allyTurn = false;
    // Restarting here makes the first card of a turn wait the full CardSeconds too.
    _turnSeconds = 0.0f;
}

bool AutoTutorial::FreeStep(const Table_Tutorial& step)
{
    return step.guide_ui.empty() && step.story.empty();
}

// Time adds up only during the allies' turn. With frames of 0.125 s the sum runs 0.125, 0.25,
// 0.375, so the third frame passes the 0.3 limit. When the hand or the slots are not ready the sum
// is kept, and the card goes out on the first frame that allows it.
void AutoTutorial::PlayFreeStep(float dt)
{
    engine::Engine* engine = engine::Engine::Current();
    if (!_allyTurn || engine == nullptr)
        return;
    _turnSeconds += dt;
    if (_turnSeconds < CardSeconds)
        return;
    UIBattleCardController_Ally* hand = nullptr;
    for (auto* candidate : engine->FindObjectsOfType<UIBattleCardController_Ally>())
        if (candidate->GameObject().ActiveInHierarchy())
            hand = candidate;
    // One shown bar with a free slot is enough.
    bool room = false;
    for (auto* bar : engine->FindObjectsOfType<UIBattleCardSlotController_Valkyrie>())
        room = room || (bar->GameObject().ActiveInHierarchy() && !bar->IsFull());
    if (hand == nullptr || !room || hand->TurnAction())
        return;
    if (auto card = hand->ActiveCardData(0))
    {
        LogManager::Log("AutoTutorial: step " + std::to_string(_step->id) + " card");
        SendMessage(MessageID::Event_Battle_SelectionCard, engine::Payload(std::move(card)));
        _turnSeconds = 0.0f;
    }
}

void AutoTutorial::Update()
{
    MessageListener::Update();
    const TutorialDataManager& tutorials = TutorialDataManager::Instance();
    if (!tutorials.IsTutorialPlay || !tutorials.CurrentTutorial)
        return;
    // Steps are compared by pointer, and the per-step state must be reset here or the new step
    // would count as already acted on.
    if (tutorials.CurrentTutorial != _step)
    {
        _step = tutorials.CurrentTutorial;
        // Every step the run reaches, acted on or not, so that a log shows where a group began.
        LogManager::Log("AutoTutorial: at step " + std::to_string(_step->id));
        _acted = false;
        _shown = 0.0f;
        _held = -1.0f;
    }
    engine::Engine* engine = engine::Engine::Current();
    // Tested ahead of the free-step and overlay branches, since both can return early. Until the
    // button shows, the step is handled like any other.
    if (!_acted && _step->start_event_key == EndStepKey && engine != nullptr)
    {
        // The third battle's last step waits for the result screen's end button.
        for (UIBattle_Button_TutorialEnd* end : engine->FindObjectsOfType<UIBattle_Button_TutorialEnd>())
            if (end->GameObject().ActiveInHierarchy())
            {
                LogManager::Log("AutoTutorial: step " + std::to_string(_step->id) + " end");
                end->OnClick();
                _acted = true;
                return;
            }
    }
    if (FreeStep(*_step))
    {
        PlayFreeStep(engine::Time::UnscaledDeltaTime());
        return;
    }
    UITutorial* overlay = engine != nullptr ? engine->FindObjectOfType<UITutorial>() : nullptr;
    engine::GameObject* step = overlay != nullptr ? overlay->CurrentTutorialUI() : nullptr;
    if (step == nullptr || !step->ActiveInHierarchy())
        return;
    const float dt = engine::Time::UnscaledDeltaTime();
    // This must come before the _acted test: starting a hold sets _acted, so the release would
    // otherwise never be reached. With frames of 0.25 s, _held goes 0.25, 0.5, 0.75 and the third
    // frame releases.
    if (_held >= 0.0f)
    {
        _held += dt;
        if (_held >= HoldSeconds)
        {
            // The button is looked up again; if it is no longer shown, the hold ends without a
            // release call.
            if (auto* detail = ShownButton<UITutorial_Button_Detail>(*step))
                detail->OnPointerUp();
            _held = -1.0f;
        }
        return;
    }
    if (_acted)
        return;
    _shown += dt;
    if (_shown < ReadSeconds)
        return;
    const std::string stepText = "AutoTutorial: step " + std::to_string(_step->id) + " ";
    // The first type shown wins. If none is, _acted stays false and the next frame tries again.
    if (auto* next = ShownButton<UITutorial_Button_Next>(*step))
    {
        LogManager::Log(stepText + "next");
        next->OnClick();
        _acted = true;
    }
    else if (auto* press = ShownButton<UITutorial_Button_Press>(*step))
    {
        LogManager::Log(stepText + "press");
        press->OnPress();
        _acted = true;
    }
    else if (auto* detail = ShownButton<UITutorial_Button_Detail>(*step))
    {
        LogManager::Log(stepText + "hold");
        detail->OnPointerDown();
        _held = 0.0f;
        _acted = true;
    }
}

void ExitAfterTutorial::SetEnabled(bool enabled)
{
    g_exitAfterTutorial = enabled;
    // Setting the switch either way also clears an earlier result.
    g_tutorialDone = false;
}

bool ExitAfterTutorial::Enabled()
{
    return g_exitAfterTutorial;
}

bool ExitAfterTutorial::Reached()
{
    return g_tutorialDone;
}

void ExitAfterTutorial::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_UI_Show);
    AddListener(MessageID::Call_UI_Set);
}

void ExitAfterTutorial::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // Payloads that are not strings are ignored, and once set the flag stays set.
    if (const std::string* name = data.As<std::string>(); name != nullptr && *name == LobbyWindow)
        _lobbyShown = true;
}

void ExitAfterTutorial::Update()
{
    MessageListener::Update();
    // The done flag also keeps Quit from being requested again on later frames.
    if (g_tutorialDone || !_lobbyShown)
        return;
    const TutorialDataManager& tutorials = TutorialDataManager::Instance();
    const auto& done = tutorials.CheckTutorials();
    if (tutorials.IsTutorialPlay || std::find(done.begin(), done.end(), FirstPlayDone) == done.end())
        return;
    g_tutorialDone = true;
    LogManager::Log("ExitAfterTutorial: the first-play tutorial is done and the lobby shows; the run ends");
    engine::Application::Quit();
}

#endif
