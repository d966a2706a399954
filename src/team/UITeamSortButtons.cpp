#include "team/UITeamSortButtons.h"

#include "team/TeamWidgetParts.h"

#include "engine/GameObject.h"
#include "team/UITeamCharacterList.h"

void UITeam_Button_Favorite::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    team_ui::SetShown(On, false);
    team_ui::SetShown(Off, true);
}

void UITeam_Button_Favorite::OnClickImpl()
{
    _on = !_on;
    team_ui::SetShown(On, _on);
    team_ui::SetShown(Off, !_on);
    SendMessage(MessageID::Event_Team_Click_Favorite);
}

void UITeam_Button_SortType::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    ShowSort(0);
}

void UITeam_Button_SortType::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_ChangeSortType);
}

void UITeam_Button_SortType::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_ChangeSortType)
        if (const auto* sort = data.As<UITeamCharacterList::Type_Sort>())
            ShowSort(static_cast<int>(*sort));
}

void UITeam_Button_SortType::ShowSort(int sort)
{
    for (size_t i = 0; i < SortTypes.size(); ++i)
        team_ui::SetShown(SortTypes[i], static_cast<int>(i) == sort);
}

void UITeam_Button_SortType::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_Click_SortType);
}

void UITeam_Button_Order::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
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
    if (msgID == MessageID::Event_Team_ChangeOrder)
        if (const auto* order = data.As<UITeamCharacterList::Type_Order>())
            ShowUp(*order == UITeamCharacterList::Type_Order::Up);
}

void UITeam_Button_Order::ShowUp(bool up)
{
    team_ui::SetShown(Up, up);
    team_ui::SetShown(Down, !up);
}

void UITeam_Button_Order::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_Click_Order);
}
