#include "lobby/UITutorial.h"

#include <string>
#include <utility>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "tables/Table_Tutorial.h"

namespace
{

using ID = MessageID;

void ShowTutorialPart(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

} // namespace

void UITutorial::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Tutorial_CurrentInfo, ID::Call_Tutorial_EnableBlack, ID::Event_Story_ScenarioEnd,
                  ID::Event_UI_Showed, ID::Call_TutorialUI_Next, ID::Event_TutorialUI_End})
        AddListener(id);
}

// The template sets the parts after the overlay wakes: they are taken on the first frame, or
// by the first message if that comes earlier.
void UITutorial::Start()
{
    MessageListener::Start();
    Prepare();
}

void UITutorial::Prepare()
{
    if (_prepared)
        return;
    _prepared = true;
    if (engine::GameObject* tutorials = Tutorials.Get())
    {
        _blackUI = tutorials->FindInChildren(BlackName);
        for (size_t i = 0; i < tutorials->ChildCount(); ++i)
            tutorials->GetChild(i)->SetActive(false);
    }
    for (const auto& guide : LeftGuides)
        ShowTutorialPart(guide, false);
    for (const auto& guide : RightGuides)
        ShowTutorialPart(guide, false);
    ShowTutorialPart(LeftSpeech, false);
    ShowTutorialPart(RightSpeech, false);
}

void UITutorial::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    Prepare();
    switch (msgID)
    {
    case ID::Event_Tutorial_CurrentInfo:
        if (auto row = data.As<const Table_Tutorial>())
            ShowStep(std::move(row));
        else if (auto mutableRow = data.As<Table_Tutorial>())
            ShowStep(std::move(mutableRow));
        break;
    case ID::Call_Tutorial_EnableBlack:
        ShowBlack(true);
        break;
    case ID::Event_Story_ScenarioEnd:
        if (_tutorialData && _tutorialData->touch_event_key == BlackName)
            ShowBlack(true);
        break;
    case ID::Event_UI_Showed:
        if (const std::string* name = data.As<std::string>(); _blackReady && name && *name == StoryViewerWindow)
        {
            ShowBlack(false);
            _blackReady = false;
        }
        break;
    case ID::Call_TutorialUI_Next:
        ++_tutorialIndex;
        SendMessage(ID::Event_TutorialUI_Next, _tutorialIndex);
        break;
    default:
        break;
    }
}

void UITutorial::ShowStep(std::shared_ptr<const Table_Tutorial> row)
{
    Prepare();
    if (!row)
        return;
    _tutorialData = std::move(row);
    const Table_Tutorial& step = *_tutorialData;

    if (_blackUI && _blackUI->ActiveSelf())
    {
        if (step.story.empty())
            ShowBlack(false);
        else
            _blackReady = true; // until the scenario viewer is shown
    }

    ShowTutorialPart(LeftSpeech, false);
    ShowTutorialPart(RightSpeech, false);
    ShowTutorialPart(NextButton, false);
    ShowTutorialPart(_currentTutorialUI, false);
    _currentTutorialUI = nullptr;
    for (const auto& guide : LeftGuides)
        ShowTutorialPart(guide, false);
    for (const auto& guide : RightGuides)
        ShowTutorialPart(guide, false);

    const int32_t type = step.guide_type;
    const bool right = type >= FirstRightGuide;
    const auto& guides = right ? RightGuides : LeftGuides;
    const int32_t index = right ? type - FirstRightGuide : type - 1;
    if (index >= 0 && static_cast<size_t>(index) < guides.size())
        ShowTutorialPart(guides[static_cast<size_t>(index)], true);

    const std::string text =
        step.guide_stringkey.empty() ? std::string() : TextManager::Instance().GetText(step.guide_stringkey);
    if (!text.empty())
    {
        if (engine::ui::Text* label = (right ? RightSpeechText : LeftSpeechText).Get())
            label->SetText(text);
        ShowTutorialPart(right ? RightSpeech : LeftSpeech, true);
    }

    if (!step.guide_ui.empty())
        if (engine::GameObject* tutorials = Tutorials.Get())
            if (engine::GameObject* object = tutorials->Find(step.guide_ui))
            {
                _currentTutorialUI = object;
                // A name with a path ("UIBattle/CardSlot") shows the groups above it too, and
                // only it of its group: the other spots of a screen are steps of their own.
                for (engine::GameObject* o = object; o != nullptr && o != tutorials; o = o->Parent())
                {
                    if (engine::GameObject* group = o->Parent(); group != nullptr && group != tutorials)
                        for (size_t i = 0; i < group->ChildCount(); ++i)
                            if (engine::GameObject* sibling = group->GetChild(i); sibling != o)
                                sibling->SetActive(false);
                    o->SetActive(true);
                }
            }

    if (_blackReady)
        ShowBlack(true);
}

void UITutorial::ShowBlack(bool show)
{
    if (_blackUI)
        _blackUI->SetActive(show);
}

void UITutorial_Button_Next::OnEnable()
{
    UIButtonBase::OnEnable();
    ResetFirstClick();
}

void UITutorial_Button_Next::OnFirstClickImpl()
{
    SendMessage(ID::Event_Tutorial_OnClick_Touch);
}

void UITutorial_Button_Press::OnPress()
{
    OnClickAudio();
    SendMessage(ID::Event_Tutorial_Press_Touch);
}

void UITutorial_Button_Detail::OnPointerDown()
{
    _press = true;
    _check = 0.0f;
}

void UITutorial_Button_Detail::OnPointerUp()
{
    _press = false;
    _check = 0.0f;
}

void UITutorial_Button_Detail::Update()
{
    MessageListener::Update();
    if (!_press)
        return;
    _check += engine::Time::UnscaledDeltaTime();
    if (_check <= HoldSeconds)
        return;
    GameObject().SetActive(false);
    SendMessage(ID::Event_Tutorial_OnClick_Touch);
    _press = false;
}
