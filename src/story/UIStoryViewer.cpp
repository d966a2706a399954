/*
 * Runs a story scenario as a list of step objects, one current step at a time. Bus messages open
 * it: Open looks the scenario up, BuildSteps turns its rows into steps, and Update initializes,
 * ticks and passes each one until the index reaches the list's size, which is the sole sign that
 * the scenario is over. Buttons, skips and the backlog never end it directly; they change the
 * index, the current line or the play and pause flags, and the next Update acts on that. Callbacks
 * that may outlive the window hold a Ref to it and test it first.
 */
#include "story/UIStoryViewer.h"

#include <utility>

#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/TimeManager.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "resources/ResourceLoad.h"
#include "story/Sequence_Text.h"
#include "story/StoryManager.h"
#include "story/StoryStage.h"
#include "story/UIStoryScript_List.h"
#include "tables/Table_Story_low.h"
#include "ui/UICommonMoveImage.h"
#include "ui/UISprite.h"

namespace
{

using ID = MessageID;

} // namespace

void UIStoryViewer::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Tag values index TargetObjects directly. A stage object left unset gets no entry in the list
    // that LightSpeakers later hands on.
    for (TargetTag tag : {TargetTag::Left, TargetTag::Right, TargetTag::Center})
        if (engine::GameObject* object = TargetObjects[static_cast<size_t>(tag)].Get())
            _targetCharList.Set(tag, engine::Ref<UICommonMoveImage>(object->GetComponent<UICommonMoveImage>()));
    for (TargetTag tag : {TargetTag::Portrait_Left, TargetTag::Portrait_Right})
        if (engine::GameObject* object = TargetObjects[static_cast<size_t>(tag)].Get())
            _targetPortraitList.Set(tag, engine::Ref<engine::ui::Image>(object->GetComponent<engine::ui::Image>()));
}

void UIStoryViewer::Start()
{
    UIBase::Start();
    // A button that is not set is skipped, so a layout may leave some out. The listener tests its
    // Ref before calling the member function.
    const auto bind = [this](engine::ui::Button* button, void (UIStoryViewer::*click)()) {
        if (button != nullptr)
            button->OnClick().AddListener([self = engine::Ref<UIStoryViewer>(this), click] {
                if (self)
                    (self.Get()->*click)();
            });
    };
    bind(NextButton.Get(), &UIStoryViewer::OnClickNext);
    bind(AutoButton.Get(), &UIStoryViewer::OnClickAuto);
    bind(ScriptButton.Get(), &UIStoryViewer::OnClickScript);
    bind(SkipButton.Get(), &UIStoryViewer::OnclickSkip);
    bind(SingleSkipButton.Get(), &UIStoryViewer::OnClickSingleSkip);
}

void UIStoryViewer::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_Story_EnterViewer, ID::Call_StoryViewer, ID::Call_StoryView_MultyUI_Eanble,
                  ID::Call_StoryView_SingleUI_Eanble, ID::Call_StoryView_UI_Force_Eanble,
                  ID::Call_StoryView_UI_Production_Enable, ID::Call_UI_Pop, ID::Event_UI_Hide})
        AddListener(id);
}

void UIStoryViewer::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // A message without a bool hides the group, whereas the production message below falls back to
    // true.
    const auto show = [&data](engine::GameObject* group) {
        if (group != nullptr)
            group->SetActive(data.ValueOr<bool>(false));
    };
    switch (msgID)
    {
    case ID::Event_Story_EnterViewer:
        // A payload of another type gives a null row and so an empty name, which Open handles as a
        // missing scenario.
        _tableStory = data.As<const Table_Story_low>();
        Open(_tableStory ? _tableStory->story_file_name : std::string(), StoryFadeDuration, true);
        break;
    case ID::Call_StoryViewer:
    {
        const std::string* name = data.As<std::string>();
        Open(name ? *name : std::string(), NamedFadeDuration, false);
        break;
    }
    case ID::Call_StoryView_MultyUI_Eanble: show(Multy_UI.Get()); break;
    case ID::Call_StoryView_SingleUI_Eanble: show(Single_UI.Get()); break;
    case ID::Call_StoryView_UI_Force_Eanble: show(RightTop_UI.Get()); break;
    case ID::Call_StoryView_UI_Production_Enable:
        _isUIProdEnable = data.ValueOr<bool>(true);
        if (auto* black = BlackScreen.Get())
            black->SetEnabled(_isUIProdEnable);
        // Switching the fades off during the opening fade starts play at once instead of waiting
        // for its completion. With no steps built yet, the flag alone is kept and Open reads it
        // later.
        if (!_isUIProdEnable && !_isPlay && !_listSequence.empty())
            _isPlay = true;
        break;
    case ID::Call_UI_Pop:
    // Undoes the pause set by OnClickScript once a window is popped or hidden.
    case ID::Event_UI_Hide: _isPause = false; break;
    default: break;
    }
}

void UIStoryViewer::Open(const std::string& name, float fade, bool story)
{
    // Until this is set Update does nothing; otherwise index 0 against the still empty list would
    // count as a finished scenario.
    _isUIInit = true;
    _currentScenario = name.empty() ? nullptr : StoryManager::Instance().GetScenario(name);
    if (!_currentScenario)
    {
        LogManager::LogError((story ? "Story File Not Exist : [ " : "Tutorial File Not Exist : [ ") + name + " ]");
        // Whoever waits for the end (a story battle, the tutorial, the story screen) goes on;
        // the end carries no episode, so that no reward is claimed for a scenario not played.
        _isEnd = true;
        SendMessage(ID::Call_UI_Pop);
        SendMessageImmediate(ID::Event_Story_ScenarioEnd);
        return;
    }
    BuildSteps();
    if (story)
        if (auto* black = BlackScreen.Get())
            black->SetEnabled(_isUIProdEnable);
    if (_isUIProdEnable && BlackScreen)
    {
        // Steps wait for this fade, 1 s from the story screen or 0.5 s by name; without production
        // they start right away.
        engine::ui::Fade(*BlackScreen.Get(), 0.0f, fade).OnComplete([self = engine::Ref<UIStoryViewer>(this)] {
            if (self)
                self->_isPlay = true;
        });
    }
    else
    {
        _isPlay = true;
    }
}

void UIStoryViewer::BuildSteps()
{
    _listSequence.clear();
    // Rows whose tag yields no step are dropped, so _curSeqIndex counts steps, not rows of the
    // scenario.
    for (const Conversation_Sequence& row : _currentScenario->ListSequence)
        if (std::unique_ptr<Sequence_Base> step = Sequence_Base::Create(row.ProdTag))
        {
            step->SetSequenceInfo(row);
            _listSequence.push_back(std::move(step));
        }
    _curSeqIndex = 0;
    ShowOpeningBackground();
}

// Puts the first background up before any step runs, so that the opening fade reveals a picture.
// The step itself still runs in its turn.
void UIStoryViewer::ShowOpeningBackground()
{
    const Sequence_Base* text = nullptr;
    const Sequence_Base* background = nullptr;
    for (const auto& step : _listSequence)
    {
        if (text == nullptr && step->GetProductionTag() == ProductionTag::Text)
            text = step.get();
        if (background == nullptr && step->GetTargetTag() == TargetTag::Background)
            background = step.get();
    }
    // Only a background that comes before the first line is shown early: with the background at 1
    // and the text at 3 it is, with the background at 5 and the text at 4 it is not. A scenario
    // without lines shows its first background.
    if (background == nullptr || (text != nullptr && background->SeqIndex() >= text->SeqIndex()))
        return;
    engine::GameObject* object = TargetObjects[static_cast<size_t>(TargetTag::Background)].Get();
    auto* image = object != nullptr ? object->GetComponent<engine::ui::Image>() : nullptr;
    if (image == nullptr || !story_stage::AllowedName(background->GetResourceKey(), "picture"))
        return;
    ui_sprite::Apply(*image, ResourceLoad::GetStoryBackgroundImage(background->GetResourceKey()));
    image->SetColor({1, 1, 1, 1});
    object->SetActive(true);
}

void UIStoryViewer::Update()
{
    UIBase::Update();
    if (!_isUIInit)
        return;
    // The index test works even while paused or not playing, so a skip ends the scenario in either
    // state, and a scenario with no steps ends on its first Update.
    if (_isEnd || _isPause || !_isPlay || _curSeqIndex >= _listSequence.size())
    {
        if (_isEnd || _curSeqIndex < _listSequence.size())
            return;
        // Set before the fade starts, so later frames return above and neither the fade nor the
        // end is started twice.
        _isEnd = true;
        if (_isUIProdEnable && BlackScreen)
            engine::ui::Fade(*BlackScreen.Get(), 0.0f, EndFadeDuration)
                .OnComplete([self = engine::Ref<UIStoryViewer>(this)] {
                    if (self)
                        self->EndScenario();
                });
        else
            EndScenario();
        return;
    }
    Sequence_Base& step = *_listSequence[_curSeqIndex];
    // Initialization waits for the step's turn, which is why steps passed over by a skip never
    // play their sound or touch the stage.
    if (!step.IsInit())
    {
        step.Seq_Initialize(TargetObjects[static_cast<size_t>(step.GetTargetTag())].Get(), true);
        if (step.GetProductionTag() == ProductionTag::Text)
            LightSpeakers(step);
    }
    step.Seq_Update();
    step.Seq_LateUpdate();

    engine::GameObject* caret = Carot.Get();
    // The caret shows only while a text box step has stopped playing, that is, when the line waits
    // for the player.
    if (step.GetTargetTag() != TargetTag::TextBox || step.IsPlay())
    {
        if (caret != nullptr)
            caret->SetActive(false);
    }
    else
    {
        if (caret != nullptr)
            caret->SetActive(true);
        if (_isAuto)
        {
            // Counts only while a line waits, so typing is never cut. The time is unscaled: at 60
            // frames a second, 2 s is about 120 frames, even with game time paused.
            _autoOffsetTime += engine::Time::UnscaledDeltaTime();
            if (_autoOffsetTime >= AutoWait)
            {
                step.Seq_Complete();
                _autoOffsetTime = 0.0f;
            }
        }
    }
    if (step.Seq_IsEnd())
    {
        // At most one step is passed per frame; the next one initializes in the following Update,
        // so even instant steps take a frame each.
        ++_curSeqIndex;
        if (caret != nullptr)
            caret->SetActive(false);
    }
}

void UIStoryViewer::LightSpeakers(const Sequence_Base& step)
{
    story_stage::LightSpeakers(step.Row(), _targetCharList, _targetPortraitList, true);
}

void UIStoryViewer::EndScenario()
{
    LogManager::Log("Story: the scenario " + (_currentScenario ? _currentScenario->ScenarioName : std::string()) +
                    " has ended");
    SendMessage(ID::Call_UI_Pop);
    SendMessageImmediate(ID::Event_Story_ScenarioEnd, engine::Payload(_tableStory));
}

// The first tap shows a typing line whole and the second ends it shortly after; further taps
// change nothing. Other steps, such as a wait, ignore taps.
void UIStoryViewer::OnClickNext() { story_stage::CompleteLine(_listSequence, _curSeqIndex, _isPlay); }

void UIStoryViewer::OnClickAuto()
{
    _isAuto = !_isAuto;
    if (auto* label = AutoText.Get())
        label->SetColor(_isAuto ? engine::Color::White() : AutoTextColor);
    if (auto* image = AutoImage.Get())
        image->SetSprite(AutoSprite[_isAuto ? 0 : 1]);
    // Time counted before the switch is dropped: auto mode turned off after 1.5 s and on again
    // waits the full 2 s.
    _autoOffsetTime = 0.0f;
}

// Lists all lines of the scenario in step order, including those not played yet, in the language
// current at the click. Steps without a script key or with no text found are left out.
void UIStoryViewer::OnClickScript()
{
    auto entries = std::make_shared<UIStoryScript_List::Entries>();
    const size_t language = static_cast<size_t>(story_stage::LanguageIndex());
    for (const auto& step : _listSequence)
    {
        if (step->GetProductionTag() != ProductionTag::Text || step->Row().ScriptKey.empty())
            continue;
        const auto line = StoryManager::Instance().GetScriptText(step->Row().ScriptKey);
        if (!line)
            continue;
        entries->push_back({line->ResourceKey, line->ListTalker[language], line->ListTalk[language]});
    }
    SendMessage(ID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
    SendMessage(ID::Call_UI_Push_Popup, engine::Payload(std::string("UIStoryScript")));
    // Sent after the push, since it delivers the entries to the window that was just opened.
    SendMessage(ID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_Story_EnterScript, engine::Payload(entries))));
    // Update stops ticking the current step, so typing stands still until a pop or hide message
    // arrives.
    _isPause = true;
}

void UIStoryViewer::ShowSkipDialog(std::function<void(bool)> answered)
{
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Title = texts.GetText("ui_skip");
    popup->Text = texts.GetText("ui_story_skip_notice");
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    popup->CallBack = [answered = std::move(answered)](bool yes, int32_t) { answered(yes); };
    SendMessage(ID::Call_Popup_ShowDialog_YesNo, engine::Payload(popup));
}

// Moves the index past the last step; the next Update then takes the normal ending, with its fade
// if production is on.
void UIStoryViewer::SkipToEnd() { _curSeqIndex = _listSequence.size(); }

// The scenario keeps running behind this dialog, unlike with the single skip, which stops game
// time.
void UIStoryViewer::OnclickSkip()
{
    ShowSkipDialog([self = engine::Ref<UIStoryViewer>(this)](bool yes) {
        if (yes && self)
            self->SkipToEnd();
    });
}

void UIStoryViewer::OnClickSingleSkip()
{
    TimeManager::Pause();
    // Blocks a second click, which would pause again and open another dialog before the first is
    // answered.
    if (auto* button = SingleSkipButton.Get())
        button->SetInteractable(false);
    ShowSkipDialog([self = engine::Ref<UIStoryViewer>(this)](bool yes) {
        // Comes before the test of the viewer, so game time resumes on either answer even if the
        // window is gone by then.
        TimeManager::Resume();
        if (!self)
            return;
        if (yes)
            self->SkipToEnd();
        if (auto* button = self->SingleSkipButton.Get())
            button->SetInteractable(true);
    });
}

// The argument is the play state: true resumes, false pauses. It is separate from _isPause, which
// belongs to the backlog, and Update needs both to allow play.
void UIStoryViewer::SetPause(bool isPlay)
{
    _isPlay = isPlay;
    story_stage::PauseBefore(_listSequence, _curSeqIndex, isPlay);
}

void UIStoryViewer::Stop()
{
    _curSeqIndex = 0;
    _isPlay = false;
    // Each step is told to clean up before the list that owns it is cleared. The rebuild also
    // shows the opening background again, but play stays off.
    for (const auto& step : _listSequence)
        step->Seq_Destroy();
    _listSequence.clear();
    if (_currentScenario)
        BuildSteps();
}
