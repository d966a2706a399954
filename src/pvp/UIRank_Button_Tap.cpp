/*
 * Keeps a tab button's two marks in step with the selected tab: a click only announces the
 * button's own tab, and the marks switch when Event_Rank_ChangedTap arrives.
 */
#include "pvp/UIRank_Button_Tap.h"

#include "ui/kit/Helpers.h"

namespace
{

using Tap = UIRankTab::Tap;

} // namespace

void UIRank_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Rank_ChangedTap);
}

void UIRank_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Rank_ChangedTap)
        return;
    // A payload of another type leaves both marks as they are.
    if (const auto* tab = data.As<UIRankTab::Tap>())
    {
        kit::Show(On, *tab == Tap);
        kit::Show(Off, *tab != Tap);
    }
}

void UIRank_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_Rank_ChangedTap, engine::Payload(Tap));
}
