/*
 * Runs rune studies one after another until the chosen goal is met. The Set message supplies the
 * rune, type and number clicks set the goal, and StartRun begins a loop: SendRequest asks the
 * server, the result starts the bar, Update fills it, and OnStudied either sends the next request
 * or closes. The next request waits for the full bar, so requests never overlap within a run.
 * Close ends every path, and after it messages and frames have no further effect here.
 */
#include "workshop/UIWorkshopAffiliation_AutoStudy_Window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Packet_HouseRunes.h"
#include "workshop/UIWorkshopAffiliation_AutoStudy_Button_Number.h"

void UIWorkshopAffiliation_AutoStudy_Window::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (auto* o = AutoStudyWindow.Get())
        o->SetActive(true);
    if (auto* o = AutoStudyingWindow.Get())
        o->SetActive(false);
    // The full width must be read before SetBar(0) shrinks the bar, as it is the 100% mark for all
    // later widths.
    if (auto* bar = StudyingBar.Get())
        studyingBarWidth = engine::ui::RectTransform::Of(*bar).SizeDelta().x;
    SetBar(0.0f);
    // Both lists must be filled before a type is chosen: SelectType and the Set message call
    // front() on them, which is undefined for an empty list.
    numbersPerType[AutoStudyType::Type1] = {1, 3, 5, 7};
    numbersPerType[AutoStudyType::Type2] = {5, 10, 15, 20};
}

void UIWorkshopAffiliation_AutoStudy_Window::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Workshop_Affiliation_AutoStudy_Set, MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Type,
                         MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Number,
                         MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Start,
                         MessageID::Event_Workshop_Affiliation_RuneUpgradeResult, MessageID::Response_Net_Error})
        AddListener(id);
}

void UIWorkshopAffiliation_AutoStudy_Window::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (closed)
        return;
    switch (msgID)
    {
    case MessageID::Event_Workshop_Affiliation_AutoStudy_Set:
        if (auto rune = data.As<Data_Affiliation::Rune>())
        {
            selectedRune = std::move(rune);
            SendMessage(MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Type, AutoStudyType::Type1);
            SendMessage(MessageID::Call_Workshop_Affiliation_AutoStudy_SetType1ButtonNumber,
                        numbersPerType[AutoStudyType::Type1].front());
            SendMessage(MessageID::Call_Workshop_Affiliation_AutoStudy_SetType2ButtonNumber,
                        numbersPerType[AutoStudyType::Type2].front());
        }
        break;
    case MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Type:
        if (const auto* type = data.As<AutoStudyType>())
            SelectType(*type);
        break;
    case MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Number:
        if (const auto* number = data.As<int32_t>())
        {
            // The number is also remembered per type, so switching tabs and back restores the
            // earlier choice.
            selectionNumber = *number;
            lastNumber[selectionType] = *number;
        }
        break;
    case MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Start:
        if (!running)
            StartRun();
        break;
    case MessageID::Event_Workshop_Affiliation_RuneUpgradeResult:
        // A result only counts during a run. Setting animation to 0 is what starts the bar in
        // Update; the result itself is held in lastResult until the bar is full.
        if (running)
            if (const bool* succeed = data.As<bool>())
            {
                lastResult = *succeed;
                animation = 0.0f;
                SetBar(0.0f);
            }
        break;
    case MessageID::Response_Net_Error:
        Close();
        break;
    default:
        break;
    }
}

// Gives the buttons their numbers before sending the disable and choice messages, since the
// buttons compare those values with their own number. The choice is sent as a click message, so
// this window stores it through the same path as a real click.
void UIWorkshopAffiliation_AutoStudy_Window::SelectType(AutoStudyType type)
{
    selectionType = type;
    const std::vector<int32_t>& choices = numbersPerType[type];
    for (size_t i = 0; i < Numbers.size() && i < choices.size(); ++i)
        if (auto* button = Numbers[i].Get())
            button->SetNumber(choices[i]);
    int32_t number = 0;
    if (type == AutoStudyType::Type2)
    {
        // No choice is 0 or less, so this enables all buttons for Type2, where the rune's level
        // does not limit the number.
        SendMessage(MessageID::Event_Workshop_Affiliation_AutoStudy_DisableNumber, 0);
        number = lastNumber.contains(type) ? lastNumber[type] : choices.front();
    }
    else
    {
        const int32_t level = selectedRune ? selectedRune->Level : 0;
        SendMessage(MessageID::Event_Workshop_Affiliation_AutoStudy_DisableNumber, level);
        if (lastNumber.contains(type))
            number = lastNumber[type];
        else if (const auto above = std::find_if(choices.begin(), choices.end(), [level](int32_t n) { return n > level; });
                 above != choices.end())
            number = *above;
    }
    SendMessage(MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Number, number);
}

void UIWorkshopAffiliation_AutoStudy_Window::StartRun()
{
    if (auto* o = AutoStudyWindow.Get())
        o->SetActive(false);
    if (auto* o = AutoStudyingWindow.Get())
        o->SetActive(true);
    running = true;
    SendMessage(MessageID::Event_Workshop_Affiliation_AutoStudy_StudyStart);
    requestCount = 0;
    if (!selectedRune)
    {
        // Opened without a rune (the research tab answered with a toast instead).
        Close();
        return;
    }
    // Type2 counts studies and needs no level check here, as the research tab does not open the
    // popup for a rune at maximum level. Type1 needs a target above the present level.
    if (selectionType == AutoStudyType::Type2 ||
        (selectedRune->Level < selectionNumber && selectedRune->Level < Data_Affiliation::RuneMaxLevel))
        SendRequest();
    else
        Close();
}

void UIWorkshopAffiliation_AutoStudy_Window::SendRequest()
{
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    // Counted on sending, so failed studies use up Type2 attempts as well. The text then shows the
    // study in progress: the first of five reads "1/5".
    ++requestCount;
    if (auto* text = Progress.Get())
        text->SetText(selectionType == AutoStudyType::Type2
                          ? std::to_string(requestCount) + "/" + std::to_string(selectionNumber)
                          : "Lv." + std::to_string(selectedRune->Level) + "/Lv." + std::to_string(selectionNumber));
    GameAnalyticsManager& analytics = GameAnalyticsManager::Instance();
    analytics.LabRuneID = selectedRune->TableDataID();
    analytics.LabRuneAffiliation = selectedRune->Affiliation;
    analytics.LabRunePage = selectedRune->Page;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(
                                                   std::make_shared<Network::Packet_HouseRunes>(selectedRune->TableDataID()))));
}

void UIWorkshopAffiliation_AutoStudy_Window::Update()
{
    // A negative animation means that no bar is running, for instance while a reply is awaited.
    if (animation < 0.0f || closed)
        return;
    // Capping at StudyActionTime makes the last step land on exactly the full width, even after a
    // long frame.
    animation = std::min(animation + engine::Time::DeltaTime(), StudyActionTime);
    SetBar(studyingBarWidth * animation / StudyActionTime);
    if (animation >= StudyActionTime)
    {
        // Back to idle before the result is handled, so the following frames do not report it a
        // second time.
        animation = -1.0f;
        OnStudied();
    }
}

void UIWorkshopAffiliation_AutoStudy_Window::SetBar(float width)
{
    if (auto* bar = StudyingBar.Get())
    {
        auto& rect = engine::ui::RectTransform::Of(*bar);
        rect.SetSizeDelta({width, rect.SizeDelta().y});
    }
    // The check avoids dividing by zero when no bar width was measured. Rounding down keeps 100%
    // for the full bar: a width of 199 out of 200 shows 99%.
    if (auto* text = StudyingRate.Get(); text != nullptr && studyingBarWidth > 0.0f)
        text->SetText(std::to_string(static_cast<int32_t>(std::floor(width / studyingBarWidth * 100.0f))) + "%");
}

void UIWorkshopAffiliation_AutoStudy_Window::OnStudied()
{
    SendMessageImmediate(MessageID::Call_Popup_ShowToast,
                         TextManager::Instance().GetText(lastResult ? "ui_runestudy_succeed" : "ui_runestudy_failed"));
    SendMessage(MessageID::Event_Workshop_Affiliation_RuneUpgradeResultUIApply, lastResult);
    // Type2 stops by count: with 5 chosen, the fifth result meets 5 >= 5. Type1 reads the level
    // from the shared rune object at this moment, not from the result.
    const bool reached = selectionType == AutoStudyType::Type2 ? requestCount >= selectionNumber
                                                               : selectedRune->Level >= selectionNumber;
    // Maximum level ends either mode early, even with Type2 attempts left.
    if (reached || selectedRune->IsMaxLevel())
        Close();
    else
        SendRequest();
}

void UIWorkshopAffiliation_AutoStudy_Window::Close()
{
    // Several paths can lead here, and a second pass would send the pop again.
    if (closed)
        return;
    closed = true;
    animation = -1.0f;
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    SendMessage(MessageID::Event_Workshop_Affiliation_AutoStudy_StudyEnd);
    SendMessage(MessageID::Call_UI_Pop);
}
