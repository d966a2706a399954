/*
 * Shows whether this button's style is the one last reported, either by a team update or by a
 * style click; both paths end in Mark. A click only posts the style, and the look changes when
 * that message arrives.
 */
#include "team/UIPvPTeamAI_Button.h"

#include "ui/UICommonContentNotice.h"
#include "ui/kit/Helpers.h"
#include "model/UITeamWindowRecords.h"

void UIPvPTeamAI_Button::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // The button starts unlit, since no style has been reported yet.
    kit::Show(On, false);
    kit::Show(Off, true);
}

void UIPvPTeamAI_Button::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_UpdateTeamInfo);
    AddListener(MessageID::Event_Team_SelectionAI);
}

void UIPvPTeamAI_Button::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_UpdateTeamInfo)
    {
        // An update without team info keeps the current look.
        if (auto info = data.As<UITeamWindowRecords::TeamInfo>())
            Mark(info->AIType);
    }
    else if (msgID == MessageID::Event_Team_SelectionAI)
    {
        if (const Type_AI* selected = data.As<Type_AI>())
            Mark(*selected);
    }
}

void UIPvPTeamAI_Button::Mark(Type_AI selected)
{
    kit::Show(On, selected == AIType);
    kit::Show(Off, selected != AIType);
}

void UIPvPTeamAI_Button::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_SelectionAI, AIType);
}
