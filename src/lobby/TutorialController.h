#pragma once
// Runs the tutorial step sequences: the first-play tutorial across its scenes and every
// other tutorial group.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/MessageListener.h"

class Data_User;
class Table_Tutorial;

/// Announces each step of the running tutorial (Event_Tutorial_CurrentInfo), moves on when a
/// screen or the overlay asks (Call_Tutorial_Next, the overlay's touch, a scenario's end),
/// plays the scenarios of story steps in the scenario viewer, changes scenes between the
/// groups of the first-play tutorial and ends a group. The steps and the progress live in
/// TutorialDataManager; this controller keeps only the step it announced last.
///
/// It sits on the first scene's root, so it outlives every scene load: it remembers the scene
/// requested last and begins a first-play group's first step once the group's scene has
/// loaded. The lobby screen's first showing after such a change then moves to the group's
/// second step; a showing that comes before the scene change has ended waits for it, so that
/// the first step is always announced first.
///
/// A step whose touch opens a scenario only advances on a later touch of the same step. Those
/// "scenario shown" marks are kept here, per play of a group: the step rows are shared table
/// data and stay as loaded, so a group played again in the same run shows its scenarios again.
///
/// When a first-play group ends, the platform's app-event logger gets the tutorial
/// completion event — only once the player has accepted the terms on this device.
class TutorialController : public MessageListener
{
public:
    /// The step kinds of a row's `tutorial_type`.
    enum class Type_Tutorial : int32_t
    {
        FirstStart = 1,
        Normal = 2,
    };

    static constexpr const char* LobbyWindow = "UILobby_01";
    static constexpr const char* StoryViewerWindow = "UIStoryViewer";
    /// The start and touch key of a step that plays its scenario.
    static constexpr const char* StoryKey = "story";
    static constexpr const char* CompletionEvent = "fb_mobile_tutorial_completion";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Takes the first step of the group the starter has set and announces it.
    void BeginTutorial();
    /// The same for the current first-play group; group 4 first arranges team 0.
    void BeginFirstTutorial();
    /// Moves to the next step, or ends the group when none is left.
    void NextTutorial(bool immediate);
    /// Brings the player to the scene of the current first-play group.
    void ChangeScene();
    /// Opens the scenario viewer on `storyFile`.
    void ShowStory(const std::string& storyFile);

    const std::shared_ptr<const Table_Tutorial>& CurrentTutorial() const { return _currentTutorial; }

protected:
    void AddMessageListener() override;

private:
    void OnStepBegin(std::shared_ptr<const Table_Tutorial> row);
    void OnTouch();
    void OnScreenShown(const std::string& windowName);
    void OnSceneChangeEnd();
    void PrepareTutorialTeam();
    void LogCompletion(int32_t nextGroup);

    std::shared_ptr<const Table_Tutorial> _currentTutorial;
    std::string _currentSceneName;
    bool _lobbyloaded = false;
    std::shared_ptr<Data_User> _userData;
    /// A first-play scene load is under way: the lobby's showing waits for its end.
    bool _awaitSceneEnd = false;
    bool _lobbyShownEarly = false;
    /// Steps (row ids) of the current play whose scenario the touch has opened already.
    std::set<int32_t> _storyShown;
};
