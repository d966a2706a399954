/*
 * A click changes no picture itself: it broadcasts this button's TapType, and the On and Off
 * objects switch when that message arrives, so the buttons listening for it all redraw from the
 * same value.
 */
#include "pvp/UIPvP3vs3_Button_InfoTap.h"

#include "team/UITeamWindow.h"
#include "ui/kit/Helpers.h"

void UIPvP3vs3_Button_InfoTap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_PvP3vs3_Click_InfoTap);
}

void UIPvP3vs3_Button_InfoTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_PvP3vs3_Click_InfoTap)
        return;
    if (const auto* tap = data.As<UIPvP3vs3InfoTap::Tap>())
    {
        kit::Show(On, *tap == TapType);
        kit::Show(Off, *tap != TapType);
    }
}

void UIPvP3vs3_Button_InfoTap::OnClickImpl()
{
    SendMessage(MessageID::Event_PvP3vs3_Click_InfoTap, TapType);
}
