/*
 * Shows the sort kind of the heroine list. A click asks for a change and leaves the look alone;
 * the list's report then selects it.
 */
#include "team/sort/UITeam_Button_SortType.h"

#include "ui/kit/WidgetParts.h"
#include "team/UITeamCharacterList.h"
#include "ui/kit/UITemplateParts.h"

void UITeam_Button_SortType::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Index 0 is the first look, shown until a report comes.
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
    // A value with no matching element hides them all.
    for (size_t i = 0; i < SortTypes.size(); ++i)
        kit::Show(SortTypes[i], static_cast<int>(i) == sort);
}

void UITeam_Button_SortType::OnClickImpl()
{
    SendMessage(MessageID::Event_Team_Click_SortType);
}
