#pragma once
// The scenario viewer: plays one scenario of the story store step by step.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumDictionary.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "story/Sequence_Base.h"
#include "story/StoryRecords.h"
#include "ui/UIBase.h"
#include "ui/kit/Theme.h"

class Table_Story_low;
class UICommonMoveImage;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The screen "UIStoryViewer". Opened by the story screen (Event_Story_EnterViewer with an
/// episode row, fades on) or by name (Call_StoryViewer, as story battles and the tutorial do,
/// which then switch the fades off). It builds one step per row, runs them one at a time,
/// shows the caret while a line waits, lights the speakers of each line, and offers taps,
/// auto mode (a waiting line completes after 2 real seconds), skipping through a yes-or-no
/// dialog and the backlog "UIStoryScript". When every step has run, or after a skip, it
/// closes itself and posts Event_Story_ScenarioEnd with the row that opened it (none when
/// opened by name) — also when the scenario is missing, so that whoever waits for the end
/// goes on.
class UIStoryViewer : public UIBase
{
public:
    static constexpr float StoryFadeDuration = 1.0f;
    static constexpr float NamedFadeDuration = 0.5f;
    static constexpr float EndFadeDuration = 0.5f;
    static constexpr float AutoWait = 2.0f;
    static constexpr engine::Color AutoTextColor = Theme::StoryAutoOff;

    /// The stage objects by target tag value (`None`, `BGM` and `TargetEnd` have none).
    std::array<engine::Ref<engine::GameObject>, 13> TargetObjects;
    engine::Ref<engine::GameObject> Carot;
    engine::Ref<engine::ui::Image> BlackScreen;
    engine::Ref<engine::ui::Button> NextButton;
    engine::Ref<engine::ui::Button> AutoButton;
    engine::Ref<engine::ui::Image> AutoImage;
    std::array<std::string, 2> AutoSprite; // auto on, auto off
    engine::Ref<engine::ui::Text> AutoText;
    engine::Ref<engine::ui::Button> ScriptButton;
    engine::Ref<engine::ui::Button> SkipButton;
    engine::Ref<engine::ui::Button> SingleSkipButton;
    engine::Ref<engine::GameObject> RightTop_UI;
    engine::Ref<engine::GameObject> Multy_UI;
    engine::Ref<engine::GameObject> Single_UI;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    void OnClickNext();
    void OnClickAuto();
    void OnClickScript();
    void OnclickSkip();
    void OnClickSingleSkip();
    /// Sets whether steps advance, resuming or pausing the tweens of the steps before the
    /// current one.
    void SetPause(bool isPlay);
    /// Back to the first step, not playing, with the steps built anew.
    void Stop();

    bool IsAuto() const { return _isAuto; }
    bool IsPlaying() const { return _isPlay; }
    bool IsEnded() const { return _isEnd; }
    size_t CurrentIndex() const { return _curSeqIndex; }
    const std::vector<std::unique_ptr<Sequence_Base>>& Steps() const { return _listSequence; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    void Open(const std::string& name, float fade, bool story);
    void BuildSteps();
    void ShowOpeningBackground();
    void LightSpeakers(const Sequence_Base& step);
    void EndScenario();
    void SkipToEnd();
    void ShowSkipDialog(std::function<void(bool)> answered);

    std::shared_ptr<const Conversation_Scenario> _currentScenario;
    std::vector<std::unique_ptr<Sequence_Base>> _listSequence;
    size_t _curSeqIndex = 0;
    Tessik::EnumDictionary<TargetTag, engine::Ref<UICommonMoveImage>> _targetCharList;
    Tessik::EnumDictionary<TargetTag, engine::Ref<engine::ui::Image>> _targetPortraitList;
    bool _isUIInit = false;
    bool _isPlay = false;
    bool _isPause = false;
    bool _isEnd = false;
    bool _isAuto = false;
    float _autoOffsetTime = 0.0f;
    std::shared_ptr<const Table_Story_low> _tableStory;
    bool _isUIProdEnable = true;
};
