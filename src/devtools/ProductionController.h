#pragma once
// The authoring tool's preview: plays the scenario being edited with the story player's steps.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/EnumDictionary.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/Sequence_Base.h"
#include "story/StoryRecords.h"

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

/// Builds one step per row of the tool's current scenario and runs them one after another
/// each frame as the scenario viewer does, restarting from the first row on every change the
/// tool announces. Text steps take their lines from the tool's loaded lines. A picked row can
/// be played from: the steps before it jump to their end state.
///
/// Rows of the kinds None and Emotion make no step, so a row's `SeqId` is not its step's
/// position: the preview keeps which step each row starts at, and plays from the picked row
/// itself (or, for a row without a step, from the next row that has one).
class ProductionController : public engine::Component
{
public:
    /// The stage objects by target tag value (1 Left ... 10 ECG; the others have none).
    std::array<engine::Ref<engine::GameObject>, 13> TargetObjects;
    engine::Ref<engine::ui::Text> PlayState;
    engine::Ref<engine::ui::Text> CurSequence;
    engine::Ref<engine::ui::Text> FileName;
    engine::Ref<engine::ui::Text> Resoulution;
    engine::Ref<engine::ui::Text> SelectedSequence;
    engine::Ref<engine::ui::Button> StartButton;
    engine::Ref<engine::ui::Button> NextButton;

    /// Clears the stage, rebuilds the steps from the current scenario and plays from the first.
    void SetScenario();
    /// Not playing, the steps built anew at the first; the stage stays as it is.
    void Stop();
    void SetPause(bool play);
    /// Resumes (`play`) or pauses the tweens of the steps before the current one.
    void Pause_Sequence(bool play);
    /// Restarts and plays from the picked row.
    void Skip_Sequence();
    /// While playing, completes the current step when it is a line.
    void OnClickNext();
    void ScenarioInit();
    void SetScenarioStateInfo();

    bool IsPlaying() const { return _isPlay; }
    size_t CurrentIndex() const { return _curSeqIndex; }
    int32_t SelectedSeqId() const { return _curSelectedSeqIndex; }
    const std::vector<std::unique_ptr<Sequence_Base>>& Steps() const { return _listSequence; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Lights the speakers of a line as the scenario viewer does; a jump to a picked row
    /// leaves the mirroring as it is (`mirror` false).
    void LightSpeakers(const Sequence_Base& step, bool mirror);
    engine::GameObject* Target(const Sequence_Base& step) const;

    std::shared_ptr<const Conversation_Scenario> _currentScenario;
    std::vector<std::unique_ptr<Sequence_Base>> _listSequence;
    /// The position of the first step at or after each row, by `SeqId`.
    std::map<int32_t, size_t> _stepOfSeqId;
    size_t _curSeqIndex = 0;
    int32_t _curSelectedSeqIndex = 0;
    bool _isPlay = false;
    Tessik::EnumDictionary<TargetTag, engine::Ref<UICommonMoveImage>> _targetCharList;
    Tessik::EnumDictionary<TargetTag, engine::Ref<engine::ui::Image>> _targetPortraitList;
};
