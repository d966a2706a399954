/*
 * Shows the one object whose index equals the announced sort key, while a click merely posts a
 * request and changes nothing here until Event_LobbyChange_ChangeSortType arrives.
 */
#include "lobby/UILobbyChange_Button_SortType.h"

#include "lobby/UILobbyChangeValkyrieListParts.h"

using namespace lobby_change_valkyrie;

void UILobbyChange_Button_SortType::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Key 0 is shown until the first sort message.
    for (size_t i = 0; i < SortTypes.size(); ++i)
        SetShown(SortTypes[i], i == 0);
}

void UILobbyChange_Button_SortType::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_ChangeSortType);
}

void UILobbyChange_Button_SortType::OnMessage(MessageID msgID, MessageListener* sender,
                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // A key beyond the list hides them all: with three objects, key 3 matches none.
    if (msgID == MessageID::Event_LobbyChange_ChangeSortType)
        if (const List::Type_Sort* sort = data.As<List::Type_Sort>())
            for (size_t i = 0; i < SortTypes.size(); ++i)
                SetShown(SortTypes[i], static_cast<int>(i) == static_cast<int>(*sort));
}

void UILobbyChange_Button_SortType::OnClickImpl()
{
    SendMessage(MessageID::Event_LobbyChange_Click_SortType);
}
