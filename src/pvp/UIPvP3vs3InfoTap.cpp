#include "pvp/UIPvP3vs3InfoTap.h"

#include "team/UITeamWindow.h"
#include "ui/kit/Helpers.h"

void UIPvP3vs3InfoTap::Start()
{
    UIBase::Start();
    // Hidden when it starts (not at creation), so that the widgets in it wake and listen; a
    // tab chosen before the first frame stays as chosen.
    if (!_chosen)
        kit::Show(Window, false);
}

void UIPvP3vs3InfoTap::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_PvP3vs3_Click_InfoTap);
}

void UIPvP3vs3InfoTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_PvP3vs3_Click_InfoTap)
        if (const auto* tap = data.As<Tap>())
        {
            _chosen = true;
            kit::Show(Window, *tap == TapType);
        }
}
