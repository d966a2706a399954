/*
 * Builds the list of heroines that can be reset and keeps its filter, sort key and order. Each
 * click on a sort, order or favourite button changes one of these, posts the sorting change so
 * that the reset tab, the preview and the pay buttons forget the chosen heroine, and rebuilds the
 * list. A rebuild filters and sorts the user's heroines through Arrange, keeps the result as the
 * shown list and wraps each heroine in a slot entry.
 */
#include "workshop/UIWorkshop_ResetCharacter_List.h"

#include "ui/NavigationTabs.h"
#include "heroine/UICharacterManagement_List.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "workshop/WorkshopLists.h"
#include "team/UITeamCharacterList.h"
#include "workshop/UIWorkshop_ResetCharacter_ListItem.h"

void UIWorkshop_ResetCharacter_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (MessageID id : {MessageID::Event_Team_Click_SortType, MessageID::Event_Team_Click_Order,
                         MessageID::Event_Team_Click_Favorite, MessageID::Event_Workshop_ChangedTap,
                         MessageID::Call_Workshop_Reset_Complete})
        AddListener(id);
}

void UIWorkshop_ResetCharacter_List::SetUserData(std::shared_ptr<Data_User> /*userData*/)
{
    Rebuild();
}

void UIWorkshop_ResetCharacter_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Team_Click_SortType:
        // Steps through the keys and wraps after the last real one: Grade 0, Level 1, Power 2,
        // Rebirth 3, then Grade again. Max marks the end of the list and is not reached.
        _sortType = _sortType == Type_Sort::Rebirth ? Type_Sort::Grade
                                                    : static_cast<Type_Sort>(static_cast<int>(_sortType) + 1);
        SendMessage(MessageID::Event_Workshop_Reset_ChangeSorting);
        // The shared buttons read the heroine lists' own kinds, of the same values.
        SendMessage(MessageID::Event_Team_ChangeSortType, static_cast<UITeamCharacterList::Type_Sort>(_sortType));
        Rebuild();
        break;
    case MessageID::Event_Team_Click_Order:
        // Two orders only, so a click flips between them and the sort key stays as it is.
        _orderType = _orderType == Type_Order::Down ? Type_Order::Up : Type_Order::Down;
        SendMessage(MessageID::Event_Workshop_Reset_ChangeSorting);
        SendMessage(MessageID::Event_Team_ChangeOrder, static_cast<UITeamCharacterList::Type_Order>(_orderType));
        Rebuild();
        break;
    case MessageID::Event_Team_Click_Favorite:
        _favorite = !_favorite;
        SendMessage(MessageID::Event_Workshop_Reset_ChangeSorting);
        Rebuild();
        break;
    case MessageID::Event_Workshop_ChangedTap:
        // The tab message goes out for the other workshop tabs too; just the switch to the reset
        // tab is worth a rebuild.
        if (const auto* tap = data.As<UIWorkshopTap>(); tap && *tap == UIWorkshopTap::ValKyrieReset)
            Rebuild();
        break;
    case MessageID::Call_Workshop_Reset_Complete:
        // The reset heroine may have dropped below the lowest level, so the list is filtered anew.
        Rebuild();
        break;
    default:
        break;
    }
}

// Static and free of list state, so the same arguments decide the result alone. The input vector
// is left untouched; the sort works on the filtered copy.
std::vector<std::shared_ptr<Data_Character_Valkyrie>> UIWorkshop_ResetCharacter_List::Arrange(
    const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& all, bool favorite, Type_Sort sort, Type_Order order)
{
    std::vector<std::shared_ptr<Data_Character_Valkyrie>> raised;
    // Null and disabled entries are skipped, and the level bound is inclusive: level 9 is left
    // out, level 10 stays in.
    for (const auto& valkyrie : all)
        if (valkyrie && valkyrie->IsEnable() && valkyrie->Level >= MinLevel)
            raised.push_back(valkyrie);
    // The heroine lists share one comparison: the key, grade (or level under the grade
    // sort) second, the id always ascending last.
    return UICharacterManagement_List::Arrange(raised, favorite,
                                               static_cast<UICharacterManagement_List::Type_Sort>(sort),
                                               static_cast<UICharacterManagement_List::Type_Order>(order));
}

void UIWorkshop_ResetCharacter_List::Rebuild()
{
    // Messages can arrive before the user data does; the list then stays as it is, and SetUserData
    // builds it later.
    if (!_userData)
        return;
    _shown = Arrange(_userData->Valkyries(), _favorite, _sortType, _orderType);
    DataList entries;
    for (const auto& valkyrie : _shown)
        entries.emplace_back(std::make_shared<UIWorkshop_ResetCharacter_ListItem::SlotInfo>(
            UIWorkshop_ResetCharacter_ListItem::SlotInfo{valkyrie}));
    workshop_lists::Fill(*this, _create, SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(entries));
}
