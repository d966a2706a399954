#pragma once
// The tutorial overlay "UITutorial" and the buttons of its step objects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "lobby/UITutorial_Button_Next.h"
#include "lobby/UITutorial_Button_Press.h"
#include "lobby/UITutorial_Button_Detail.h"

class Table_Tutorial;

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// The layer over every screen while a tutorial runs. For each announced step it shows a
/// guide figure on the left (`guide_type` 1 to 10) or the right (11 and above) with that
/// side's speech bubble, and the step object of `Tutorials` named by the step's `guide_ui`,
/// which holds the step's buttons. Its child "black" covers everything while a scenario is
/// being opened: a story step keeps it from the step's start until the scenario viewer has
/// appeared, and a step whose touch key is "black" shows it when its scenario ends, hiding
/// the scene change that follows.
class UITutorial : public MessageListener
{
public:
    static constexpr const char* BlackName = "black";
    static constexpr const char* StoryViewerWindow = "UIStoryViewer";
    static constexpr int32_t FirstRightGuide = 11;
    /// The ring a spot step draws around the control it points at.
    static constexpr const char* HighlightName = "Highlight";
    /// Canvas units between a moved bubble or guide and what it stands clear of.
    static constexpr float ClearGap = 12.0f;
    /// The least share of a moved guide's width that stays on screen.
    static constexpr float MinGuideShown = 0.4f;

    std::vector<engine::Ref<engine::GameObject>> LeftGuides;
    std::vector<engine::Ref<engine::GameObject>> RightGuides;
    engine::Ref<engine::GameObject> LeftSpeech;
    engine::Ref<engine::GameObject> RightSpeech;
    engine::Ref<engine::ui::Text> LeftSpeechText;
    engine::Ref<engine::ui::Text> RightSpeechText;
    /// Hidden at every step.
    engine::Ref<engine::GameObject> NextButton;
    /// The "tap to continue" line of the step that moves on at a tap anywhere; it sits at the
    /// screen's foot, and climbs above what a step points at and above the bubble when the
    /// foot is taken (KeepClearOf).
    engine::Ref<engine::GameObject> TapPrompt;
    /// One child per step object, named as the rows' `guide_ui`, and the black cover.
    engine::Ref<engine::GameObject> Tutorials;
    /// Controls of the screens below that a step points at wherever they show, such as a
    /// battle's hand: a path whose first name is an active object of any loaded scene. While
    /// one shows, as while the step's own highlighted spot shows, the bubble, the guide and
    /// the tap prompt stand clear of it (KeepClearOf).
    std::vector<std::string> KeepClear;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Shows one step as the controller announced it.
    void ShowStep(std::shared_ptr<const Table_Tutorial> row);

    engine::GameObject* CurrentTutorialUI() const { return _currentTutorialUI.Get(); }
    bool IsBlackReady() const { return _blackReady; }
    int32_t TutorialIndex() const { return _tutorialIndex; }

protected:
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    struct HomePlace
    {
        engine::Ref<engine::GameObject> object;
        engine::Vector2 position;
    };

    /// Takes the black cover and hides every part, once, before the first step shows.
    void Prepare();
    void ShowBlack(bool show);
    /// Puts the shown bubble, guide and tap prompt back at their places, then moves them off
    /// what the step points at when they cover it: the bubble up to stand just above it, the
    /// guide aside to its nearer screen edge, the prompt up above it and the bubble. The controls move as a screen deals or lays them out,
    /// so this runs every frame a step shows.
    void KeepClearOf();

    std::vector<HomePlace> _homes;

    bool _prepared = false;
    int32_t _tutorialIndex = 0;
    engine::Ref<engine::GameObject> _currentTutorialUI;
    engine::Ref<engine::GameObject> _blackUI;
    std::shared_ptr<const Table_Tutorial> _tutorialData;
    bool _blackReady = false;
};
