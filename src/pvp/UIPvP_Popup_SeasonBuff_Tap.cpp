/*
 * Keeps the season tabs in step through one message: a click sends the tab's season, and each
 * listening tab compares it with its own to show itself selected or not.
 */
#include "pvp/UIPvP_Popup_SeasonBuff_Tap.h"

#include "ui/kit/Helpers.h"

namespace
{

using SeasonType = UIPvP_Popup_SeasonBuff_Tap::SeasonType;

} // namespace

void UIPvP_Popup_SeasonBuff_Tap::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Sets the first look directly, so it does not depend on this tab hearing its own message
    // below.
    ShowSelected(SeasonTime == SeasonType::Now);
    if (SeasonTime == SeasonType::Now)
        SendMessage(MessageID::Evnet_PvP_Click_SeasonBuff_Type, engine::Payload(SeasonTime));
}

void UIPvP_Popup_SeasonBuff_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Evnet_PvP_Click_SeasonBuff_Type);
}

void UIPvP_Popup_SeasonBuff_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Evnet_PvP_Click_SeasonBuff_Type)
        if (const auto* season = data.As<SeasonType>())
            ShowSelected(*season == SeasonTime);
}

void UIPvP_Popup_SeasonBuff_Tap::OnClickImpl()
{
    // The look is not changed here; OnMessage does that when the message arrives.
    SendMessage(MessageID::Evnet_PvP_Click_SeasonBuff_Type, engine::Payload(SeasonTime));
}

void UIPvP_Popup_SeasonBuff_Tap::ShowSelected(bool selected)
{
    kit::Show(Enable, selected);
    kit::Show(Normal, !selected);
}
