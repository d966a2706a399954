/*
 * Plays the scenario chosen in Production_Manager as a preview, one step after another.
 * SetScenario copies the scenario, resets the stage and has ScenarioInit build the steps; Update
 * then drives the step at _curSeqIndex and moves on when it ends. Skip_Sequence starts over and
 * fast-forwards to the row selected in the tool. Callbacks registered in Awake let the manager
 * restart the preview or change the selection. Steps refer to rows of _currentScenario, so they
 * have to be destroyed before that copy is replaced.
 */
#include "devtools/ProductionController.h"

#include "devtools/AuthoringPanelParts.h"

#include <string>
#include <utility>

#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "devtools/Production_Manager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/Sequence_Text.h"
#include "story/StoryStage.h"
#include "ui/UICommonMoveImage.h"

using authoring_panel::OnClick;

void ProductionController::Awake()
{
    _isPlay = false;
    Production_Manager& manager = Production_Manager::Instance();
    // The manager keeps these callbacks, so they hold a Ref and check it: one called after this
    // controller is gone does nothing.
    const engine::Ref<ProductionController> self(this);
    manager.SetChangeCallback([self] {
        if (self)
            self->SetScenario();
    });
    MessageManager::SendMessage(MessageID::Call_Audio_Ready);
    OnClick(StartButton, this, [](ProductionController& c) { c.SetScenario(); });
    OnClick(NextButton, this, [](ProductionController& c) { c.OnClickNext(); });
    for (TargetTag tag : {TargetTag::Left, TargetTag::Right, TargetTag::Center})
        if (engine::GameObject* object = TargetObjects[static_cast<size_t>(tag)].Get())
            _targetCharList.Set(tag, engine::Ref<UICommonMoveImage>(object->GetComponent<UICommonMoveImage>()));
    for (TargetTag tag : {TargetTag::Portrait_Left, TargetTag::Portrait_Right})
        if (engine::GameObject* object = TargetObjects[static_cast<size_t>(tag)].Get())
            _targetPortraitList.Set(tag, engine::Ref<engine::ui::Image>(object->GetComponent<engine::ui::Image>()));
    for (auto [tag, ref] : _targetCharList)
        manager.SetChangeStoryPosCallback([image = ref](const Story_Position& position) {
            if (image)
                image->ModifyStoryPosition(position);
        });
    manager.SetSelectCallback([self](const Conversation_Sequence& row) {
        if (self)
            self->_curSelectedSeqIndex = row.SeqId;
    });
    // Off the client a line step reads the tool's own lines.
    Sequence_Text::SetPreviewLineSource(
        [](std::string_view key) -> std::shared_ptr<const Conversation_Text> {
            return Production_Manager::Instance().GetConversationText(key);
        });
}

void ProductionController::OnDestroy()
{
    // Each step gets its Seq_Destroy while it still exists; clearing the list only frees the
    // objects.
    for (const auto& step : _listSequence)
        step->Seq_Destroy();
    _listSequence.clear();
    Sequence_Text::SetPreviewLineSource({});
}

// Gives null for a tag beyond the array as well as for an unassigned object, and the steps are
// handed that null as it is.
engine::GameObject* ProductionController::Target(const Sequence_Base& step) const
{
    const auto index = static_cast<size_t>(step.GetTargetTag());
    return index < TargetObjects.size() ? TargetObjects[index].Get() : nullptr;
}

// Builds the steps from the current copy and rewinds. It calls no Seq_Destroy, so callers do that
// first for steps already in use. Without a scenario the list stays empty.
void ProductionController::ScenarioInit()
{
    _listSequence.clear();
    _stepOfSeqId.clear();
    if (_currentScenario)
        for (const Conversation_Sequence& row : _currentScenario->ListSequence)
        {
            // Recorded before the step is made, so a row without a step maps to the next one that
            // has it. If rows 10, 11 and 12 have a step, none and a step, they map to 0, 1 and 1.
            // When an id repeats, the first row keeps it.
            _stepOfSeqId.try_emplace(row.SeqId, _listSequence.size());
            if (std::unique_ptr<Sequence_Base> step = Sequence_Base::Create(row.ProdTag))
            {
                step->SetSequenceInfo(row);
                _listSequence.push_back(std::move(step));
            }
        }
    _curSeqIndex = 0;
}

void ProductionController::SetScenario()
{
    // Done first, while the old copy and its rows are still alive.
    for (const auto& step : _listSequence)
        step->Seq_Destroy();
    _listSequence.clear();
    _stepOfSeqId.clear();
    for (auto [tag, ref] : _targetCharList)
        if (ref)
            ref->RemoveTarget();
    const Production_Manager::ScenarioPtr current = Production_Manager::Instance().GetCurrentScenario();
    if (!current)
    {
        // _isPlay may stay true here, but Update stops at index 0 of an empty list.
        _currentScenario = nullptr;
        _curSeqIndex = 0;
        return;
    }
    // The steps point at their rows: the preview plays a copy, which the tool's next edit
    // cannot change under them.
    _currentScenario = std::make_shared<const Conversation_Scenario>(*current);

    const auto image = [this](TargetTag tag) -> engine::ui::Image* {
        engine::GameObject* object = TargetObjects[static_cast<size_t>(tag)].Get();
        return object != nullptr ? object->GetComponent<engine::ui::Image>() : nullptr;
    };
    if (engine::ui::Image* background = image(TargetTag::Background))
    {
        background->SetColor({1, 1, 1, 1});
        background->SetSprite({});
    }
    if (engine::ui::Image* ecg = image(TargetTag::ECG))
    {
        ecg->SetColor({1, 1, 1, 1});
        ecg->SetSprite({});
        ecg->GameObject().SetActive(false);
    }
    if (engine::GameObject* cover = TargetObjects[static_cast<size_t>(TargetTag::ScreenChange)].Get())
        cover->SetActive(false);
    for (auto [tag, ref] : _targetPortraitList)
        if (ref)
            ref->SetColor({1, 1, 1, 1});
    MessageManager::SendMessage(MessageID::Call_Audio_StopBGM);
    if (engine::GameObject* box = TargetObjects[static_cast<size_t>(TargetTag::TextBox)].Get())
        for (engine::ui::Text* text : box->GetComponentsInChildren<engine::ui::Text>(true))
            text->SetText({});
    if (engine::GameObject* left = TargetObjects[static_cast<size_t>(TargetTag::Portrait_Left)].Get())
        left->SetName("Portrait_Left");
    if (engine::GameObject* right = TargetObjects[static_cast<size_t>(TargetTag::Portrait_Right)].Get())
        right->SetName("Portrait_Right");
    ScenarioInit();
    _isPlay = true;
}

// Rewinds within the same copy, so edits made in the tool since then are not picked up, and the
// stage is left as it is. New steps are needed because the old ones have been destroyed.
void ProductionController::Stop()
{
    _isPlay = false;
    for (const auto& step : _listSequence)
        step->Seq_Destroy();
    ScenarioInit();
}

// True means run and false means pause, the reverse of what the name suggests.
void ProductionController::SetPause(bool play)
{
    _isPlay = play;
    Pause_Sequence(play);
}

void ProductionController::Pause_Sequence(bool play) { story_stage::PauseBefore(_listSequence, _curSeqIndex, play); }

void ProductionController::Skip_Sequence()
{
    // Reloading first gives fresh steps and a map that matches them. If the selection turns out
    // unusable, the preview simply plays from the beginning.
    SetScenario();
    const auto found = _stepOfSeqId.find(_curSelectedSeqIndex);
    // The last test covers a selected row with no step at or after it, whose entry equals the
    // list's size.
    if (_curSelectedSeqIndex <= 0 || found == _stepOfSeqId.end() || found->second >= _listSequence.size())
        return;
    const size_t from = found->second;
    for (size_t i = 0; i < from; ++i)
    {
        Sequence_Base& step = *_listSequence[i];
        // Earlier steps are skipped on their real targets, so the stage looks as if they had
        // played. With row 12 of the example in ScenarioInit selected, step 0 is skipped and step
        // 1 plays next.
        step.Seq_Skip(Target(step));
        if (step.GetProductionTag() == ProductionTag::Text)
            LightSpeakers(step, false);
    }
    _curSeqIndex = from;
    // Comes after the loop, so tweens started by the skipped steps do not run on into the chosen
    // one.
    engine::tween::KillAll(false);
    MessageManager::SendMessageImmediate(MessageID::Call_Popup_ShowToast, engine::Payload(std::string("지점 재생 로드 완료")));
}

void ProductionController::OnClickNext() { story_stage::CompleteLine(_listSequence, _curSeqIndex, _isPlay); }

void ProductionController::Update()
{
    // Refreshed before the early return, so the labels stay current while nothing plays.
    SetScenarioStateInfo();
    if (!_isPlay || _curSeqIndex >= _listSequence.size())
        return;
    Sequence_Base& step = *_listSequence[_curSeqIndex];
    // Steps are initialised when their turn comes, not when built, and get their first update in
    // the same frame.
    if (!step.IsInit())
    {
        step.Seq_Initialize(Target(step), false);
        if (step.GetProductionTag() == ProductionTag::Text)
            LightSpeakers(step, true);
    }
    step.Seq_Update();
    step.Seq_LateUpdate();
    // Moves on by at most one step a frame; the next one is initialised in the following Update.
    if (step.Seq_IsEnd())
        ++_curSeqIndex;
}

void ProductionController::SetScenarioStateInfo()
{
    // Also guards the index used below. After the last step the label reads "Stop" although
    // _isPlay is still true.
    const bool inside = _isPlay && _curSeqIndex < _listSequence.size();
    if (auto* state = PlayState.Get())
        state->SetText(inside ? "Play" : "Stop");
    if (auto* current = CurSequence.Get())
    {
        // The row of the step now playing (its own row, so rows without a step do not shift it).
        const Conversation_Sequence* row = inside ? &_listSequence[_curSeqIndex]->Row() : nullptr;
        current->SetText(row != nullptr ? std::to_string(row->SeqId) + " / " + std::string(EnumToString(row->ProdTag))
                                        : std::string());
    }
    if (auto* file = FileName.Get())
        file->SetText(Production_Manager::Instance().GetCurScenarioFileName());
    if (auto* resolution = Resoulution.Get())
        resolution->SetText(std::to_string(engine::Application::ScreenWidth()) + " / " +
                            std::to_string(engine::Application::ScreenHeight()));
    if (auto* selected = SelectedSequence.Get())
        selected->SetText("선택된 시퀸스ID : " + std::to_string(_curSelectedSeqIndex));
}

void ProductionController::LightSpeakers(const Sequence_Base& step, bool mirror)
{
    story_stage::LightSpeakers(step.Row(), _targetCharList, _targetPortraitList, mirror);
}
