/*
 * Drives the tutorial from bus messages: it starts a tutorial, announces each step and moves on
 * when a touch, a scenario's end or a screen allows it. TutorialDataManager chooses the rows and
 * keeps the progress; this class keeps the current row and the state of a scene change. Each step
 * goes out as Event_Tutorial_CurrentInfo, which this class also listens to, and OnStepBegin acts
 * on it there. When a first-play group runs out, the next one starts through a message that leads
 * back to ChangeScene.
 */
#include "lobby/TutorialController.h"

#include <string>
#include <utility>

#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "platform/AppEvents.h"
#include "tables/Table_Tutorial.h"

namespace
{

using ID = MessageID;

constexpr int32_t LastFirstPlayGroup = static_cast<int32_t>(TutorialDataManager::ID_FirstTutorial::Lobby5);
constexpr int32_t FirstPlayEnd = static_cast<int32_t>(TutorialDataManager::ID_FirstTutorial::End);

// Groups count from 1, so 0 and anything beyond Lobby5 are refused.
bool IsFirstPlayGroup(int32_t group)
{
    return group >= 1 && group <= LastFirstPlayGroup;
}

// The row may have been put into the payload as const or as non-const, and each needs its own
// lookup. The result is null when neither fits, and the caller then ignores the message.
std::shared_ptr<const Table_Tutorial> TutorialRowOf(const engine::Payload& data)
{
    if (auto row = data.As<const Table_Tutorial>())
        return row;
    return data.As<Table_Tutorial>();
}

} // namespace

void TutorialController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Scene_Load, ID::Event_SceneChange_End, ID::Event_UI_Show, ID::Event_InfoUpdate_UserData,
                  ID::Call_Tutorial_FirstTutorialStart_Manual, ID::Call_Tutorial_FirstTutorialStart,
                  ID::Call_Tutorial_TutorialStart, ID::Call_Tutorial_Next, ID::Event_Story_ScenarioEnd,
                  ID::Event_Tutorial_OnClick_Touch, ID::Event_Tutorial_CurrentInfo,
                  ID::Event_Tutorial_CompleteFirstTutorial})
        AddListener(id);
}

void TutorialController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    switch (msgID)
    {
    // The scene may come as an enum value or as a name. The name is taken when the load is
    // requested, so it is already the target's while the scene is still loading.
    case ID::Call_Scene_Load:
        if (const SceneName* scene = data.As<SceneName>())
            _currentSceneName = std::string(EnumToString(*scene));
        else if (const std::string* name = data.As<std::string>())
            _currentSceneName = *name;
        break;
    case ID::Event_SceneChange_End:
        OnSceneChangeEnd();
        break;
    case ID::Event_UI_Show:
        if (const std::string* name = data.As<std::string>())
            OnScreenShown(*name);
        break;
    case ID::Event_InfoUpdate_UserData:
        _userData = data.As<Data_User>();
        break;
    // The manual start uses the model as it stands, while the automatic one below first calls Set
    // with the group reached.
    case ID::Call_Tutorial_FirstTutorialStart_Manual:
        ChangeScene();
        break;
    case ID::Call_Tutorial_FirstTutorialStart:
        tutorials.Set(tutorials.FirstTutorialType);
        ChangeScene();
        break;
    case ID::Call_Tutorial_TutorialStart:
        LogManager::Log("Call_Tutorial_TutorialStart");
        BeginTutorial();
        break;
    case ID::Call_Tutorial_Next:
    case ID::Event_Story_ScenarioEnd:
        // Scenarios can also end outside a tutorial; those must not advance anything.
        if (tutorials.IsTutorialPlay)
            NextTutorial(false);
        break;
    case ID::Event_Tutorial_OnClick_Touch:
        OnTouch();
        break;
    case ID::Event_Tutorial_CurrentInfo:
        if (auto row = TutorialRowOf(data))
            OnStepBegin(std::move(row));
        break;
    case ID::Event_Tutorial_CompleteFirstTutorial:
        if (const int32_t* next = data.As<int32_t>())
            LogCompletion(*next);
        break;
    default:
        break;
    }
}

void TutorialController::BeginTutorial()
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    _storyShown.clear();
    tutorials.NextTutorial();
    _currentTutorial = tutorials.CurrentTutorial;
    SendMessage(ID::Event_Tutorial_CurrentInfo, engine::Payload(_currentTutorial));
}

// Starts the current first-play group at its first row. The shown-story record is cleared so that
// a repeated group shows its scenarios again.
void TutorialController::BeginFirstTutorial()
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    _storyShown.clear();
    tutorials.NextFirstTutorial();
    _currentTutorial = tutorials.CurrentTutorial;
    // The team is set up before the step is announced, so those who react to the step find it
    // ready.
    if (_currentTutorial &&
        _currentTutorial->tutorial_id == static_cast<int32_t>(TutorialDataManager::ID_FirstTutorial::Lobby2))
        PrepareTutorialTeam();
    SendMessage(ID::Event_Tutorial_CurrentInfo, engine::Payload(_currentTutorial));
}

// Advances by one row, or closes the tutorial or starts the next group when no row is left. It
// does nothing without a step in progress, so a stray request is harmless to the state.
void TutorialController::NextTutorial(bool immediate)
{
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    if (!_currentTutorial || !tutorials.IsTutorialPlay || !tutorials.CurrentTutorial)
        return;
    // The model's row decides how to advance, as normal and first-play tutorials are stepped by
    // different calls.
    switch (static_cast<Type_Tutorial>(tutorials.CurrentTutorial->tutorial_type))
    {
    case Type_Tutorial::Normal:
        if (!tutorials.NextTutorial())
        {
            SendMessage(ID::Call_UI_Pop_Tutorial);
            return;
        }
        break;
    case Type_Tutorial::FirstStart:
        if (!tutorials.NextFirstTutorial())
        {
            // The model has moved the first-play progress on and recorded it.
            if (tutorials.FirstTutorialType >= FirstPlayEnd)
            {
                // The first-play tutorial is over: nothing of its last step stays on screen.
                SendMessage(ID::Call_UI_Pop_Tutorial);
                return;
            }
            // Test mode is set again for the new group and continues by the manual start, which
            // does not call Set on the model.
            if (tutorials.IsTestMode())
            {
                tutorials.SetTestMode(tutorials.FirstTutorialType);
                SendMessage(ID::Call_Tutorial_FirstTutorialStart_Manual);
            }
            else
            {
                SendMessage(ID::Call_Tutorial_FirstTutorialStart);
            }
            return;
        }
        break;
    default:
        return;
    }
    // Input is locked between two steps, so a touch cannot hit the old one. OnStepBegin unlocks it
    // again unless the new step has to wait.
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    _currentTutorial = tutorials.CurrentTutorial;
    if (immediate)
        SendMessageImmediate(ID::Event_Tutorial_CurrentInfo, engine::Payload(_currentTutorial));
    else
        SendMessage(ID::Event_Tutorial_CurrentInfo, engine::Payload(_currentTutorial));
}

// Brings up the scene that the current group plays in. Groups 1 and 2 load the battle tutorial
// scene and later first-play groups use the lobby. After a load the tutorial begins in
// OnSceneChangeEnd; if the lobby scene is already current, it begins here.
void TutorialController::ChangeScene()
{
    // Both flags belong to the previous start; a leftover _lobbyloaded would make OnScreenShown
    // ignore the lobby.
    _lobbyloaded = false;
    _lobbyShownEarly = false;
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    const int32_t group = TutorialDataManager::Instance().FirstTutorialType;
    if (group == 1 || group == 2)
    {
        // Set before the load is requested, so that a screen shown during loading is held back.
        _awaitSceneEnd = true;
        SendMessage(ID::Call_Scene_Load, SceneName::BattleTutorialScene);
        return;
    }
    if (!IsFirstPlayGroup(group))
        return; // the input stays locked: nothing starts
    if (_currentSceneName != EnumToString(SceneName::LobbyScene))
    {
        _awaitSceneEnd = true;
        // The lobby window is requested ahead of the load, to be delivered once the scene is
        // there.
        SendMessage(ID::Call_Scene_MesssageAfterLoad,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Call_UI_Set, std::string(LobbyWindow))));
        SendMessage(ID::Call_Scene_Load, SceneName::LobbyScene);
        return;
    }
    SendMessage(ID::Call_UI_Set, std::string(LobbyWindow));
    SendMessageImmediate(ID::Call_UI_Push_Tutorial);
    SendMessageImmediate(ID::Call_Tutorial_EnableBlack);
    BeginFirstTutorial();
}

void TutorialController::ShowStory(const std::string& storyFile)
{
    // The viewer is pushed first; the file and the display switches are then handed over as
    // messages to be delivered after that push.
    SendMessageImmediate(ID::Call_UI_Push_Popup, std::string(StoryViewerWindow));
    const auto afterPush = [this](MessageID id, engine::Payload payload)
    { SendMessageImmediate(ID::Call_UI_MessageAfterPush, std::make_shared<Msg_DeliveryData>(id, std::move(payload))); };
    afterPush(ID::Call_StoryViewer, storyFile);
    afterPush(ID::Call_StoryView_MultyUI_Eanble, false);
    afterPush(ID::Call_StoryView_SingleUI_Eanble, true);
    afterPush(ID::Call_StoryView_UI_Production_Enable, false);
}

void TutorialController::OnStepBegin(std::shared_ptr<const Table_Tutorial> row)
{
    _currentTutorial = std::move(row);
    const Table_Tutorial& step = *_currentTutorial;
    // A step with neither guide nor story offers nothing to touch. It keeps the input locked until
    // another message advances it.
    const bool waiting = step.guide_ui.empty() && step.story.empty();
    if (step.start_event_key == StoryKey)
    {
        // A story step without a file is skipped, as no scenario would ever end and advance it.
        if (step.story.empty())
        {
            SendMessage(ID::Call_Tutorial_Next);
            return;
        }
        ShowStory(step.story);
    }
    SendMessage(ID::Event_Tutorial_StartEvent, step.start_event_key);
    SendMessageImmediate(waiting ? ID::Call_InputEvent_Lock : ID::Call_InputEvent_Unlock);
}

void TutorialController::OnTouch()
{
    if (!_currentTutorial)
        return;
    const Table_Tutorial& step = *_currentTutorial;
    const bool storyTouch = step.touch_event_key == StoryKey;
    // The insert succeeds once per step id. For a step with id 12 the first touch shows the
    // scenario, and a second finds 12 in the set and goes on below.
    if (storyTouch && _storyShown.insert(step.id).second)
    {
        SendMessage(ID::Call_InputEvent_Unlock);
        ShowStory(step.story);
        return; // the scenario's end advances the step
    }
    // A touch after the step's scenario has been shown only advances, without a touch key.
    SendMessage(ID::Event_Tutorial_TouchEvent, storyTouch ? std::string() : step.touch_event_key);
    SendMessage(ID::Call_Tutorial_Next);
}

// Waits for the lobby after a start and advances the step that was waiting for it. The first
// screen handled sets _lobbyloaded, and later ones are ignored until ChangeScene clears it.
void TutorialController::OnScreenShown(const std::string& windowName)
{
    if (_lobbyloaded)
        return;
    if (_awaitSceneEnd)
    {
        // The lobby of a scene still loading: handled once the change has ended.
        if (windowName == LobbyWindow)
            _lobbyShownEarly = true;
        return;
    }
    if (windowName == LobbyWindow)
        NextTutorial(false);
    _lobbyloaded = true;
}

void TutorialController::OnSceneChangeEnd()
{
    // Cleared first, because OnScreenShown would otherwise only note the held lobby again.
    _awaitSceneEnd = false;
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    if (tutorials.IsTutorialPlay && IsFirstPlayGroup(tutorials.FirstTutorialType))
    {
        SendMessage(ID::Call_InputEvent_Lock);
        SendMessageImmediate(ID::Call_UI_Push_Tutorial);
        // The first step must be current before the held lobby is handled below, since
        // NextTutorial returns at once without one.
        BeginFirstTutorial();
    }
    // The exchange clears the flag as it reads it, so one early lobby advances the tutorial once.
    if (std::exchange(_lobbyShownEarly, false))
        OnScreenShown(LobbyWindow);
}

// Gives the user's first team a fixed line-up. Without user data or that team nothing changes, and
// the step still starts.
void TutorialController::PrepareTutorialTeam()
{
    if (!_userData)
        return;
    const auto team = _userData->GetTeamByIndex(0);
    if (!team)
        return;
    team->SetFormation(_userData->GetFormationByID(1));
    // The second arguments are 3, 1, 0 and 2, each value once, so no two slots get the same one.
    team->SetSlot(0, 3);
    team->SetSlot(1, 1);
    team->SetSlot(2, 0);
    team->SetSlot(3, 2);
    team->SetLeader(1);
}

void TutorialController::LogCompletion(int32_t nextGroup)
{
    // The event goes to an outside platform: only with the player's consent to the terms.
    if (SaveManager::GetInt(SaveManager::Key::ZRAgree, 0) == 0)
        return;
    platform::AppEvent event;
    event.name = CompletionEvent;
    // The group number is sent as text, so 4 becomes "4", while the success mark stays a 64-bit
    // integer.
    event.parameters = {{"fb_content_type", std::string("Tutorial")},
                        {"fb_content_id", std::to_string(nextGroup)},
                        {"fb_success", int64_t{1}}};
    platform::AppEvents::Current().LogEvent(std::move(event));
}
