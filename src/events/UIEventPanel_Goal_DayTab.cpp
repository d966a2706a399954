/*
 * Shows one day tab and reports taps on it. Two messages drive the look: the day message sets the
 * tab to dimmed or unlit, and the tab change then lights the tab it names, so they have to come in
 * that order. A tap changes nothing directly; it posts the tab change, and the tabs redraw when
 * they hear it.
 */
#include "events/UIEventPanel_Goal_DayTab.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "game/TextManager.h"

namespace
{

using event_detail::Toggle;

/// The text "ui_days" with the day; the text itself when it takes no argument.
std::string DayText(int32_t day)
{
    const std::string format = TextManager::Instance().GetText("ui_days");
    try
    {
        // A malformed text, or one asking for a second argument, makes `fmt` throw, and the raw
        // text is shown instead.
        return fmt::format(fmt::runtime(format), day);
    }
    catch (const std::exception&)
    {
        return format;
    }
}

} // namespace

// Day tab -------------------------------------------------------------------------------------

void UIEventPanel_Goal_DayTab::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Event_Goal_Day);
    AddListener(MessageID::Event_Event_Goal_Tab_Change);
}

void UIEventPanel_Goal_DayTab::DrawDayTexts()
{
    const std::string text = DayText(Day);
    for (const auto& label : TMPs_Days)
        if (label)
            label->SetText(text);
}

void UIEventPanel_Goal_DayTab::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    const auto* day = data.As<int32_t>();
    if (day == nullptr)
        return;
    if (msgID == MessageID::Event_Event_Goal_Day)
    {
        Toggle(On, false);
        Toggle(Off, false);
        Toggle(Dim, false);
        // The current day itself counts as open: on day 3, tabs 1 to 3 become unlit and tab 4 is
        // dimmed.
        Toggle(*day < Day ? Dim : Off, true);
    }
    else if (msgID == MessageID::Event_Event_Goal_Tab_Change)
    {
        // The dimmed state is kept in the object's active flag, so it lasts until the next day
        // message.
        if (Dim && Dim->ActiveSelf())
            return;
        Toggle(On, Day == *day);
        Toggle(Off, Day != *day);
    }
}

void UIEventPanel_Goal_DayTab::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    if (Dim && Dim->ActiveSelf())
        return;
    SendMessage(MessageID::Event_Event_Goal_Tab_Change, Day);
}
