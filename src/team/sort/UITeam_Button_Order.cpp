/*
 * Shows the order of the heroine list. A click only posts a request; the arrow changes when the
 * list's report arrives, so it can't run ahead of the list.
 */
#include "team/sort/UITeam_Button_Order.h"

#include "ui/kit/WidgetParts.h"
#include "team/UITeamCharacterList.h"
#include "ui/kit/UITemplateParts.h"

void UITeam_Button_Order::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Down is shown until the first report.
    ShowUp(false);
}

void UITeam_Button_Order::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_ChangeOrder);
}

void UITeam_Button_Order::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A report without an order in its payload leaves the arrow as it is.
    if (msgID == MessageID::Event_Team_ChangeOrder)
        if (const auto* order = data.As<UITeamCharacterList::Type_Order>())
            ShowUp(*order == UITeamCharacterList::Type_Order::Up);
}

void UITeam_Button_Order::ShowUp(bool up)
{
    kit::Show(Up, up);
    kit::Show(Down, !up);
}

void UITeam_Button_Order::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_Click_Order);
}
