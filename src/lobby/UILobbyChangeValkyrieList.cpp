/*
 * Builds the heroine tab's list from the player model, filtered and sorted by the state that its
 * button messages change. A sort, order or favourite click updates that state and runs Rebuild,
 * which makes new entries and scrolls to the top. A selection only edits the existing entries and
 * refreshes them in place. SetUserData must come first with the model, as without one the list is
 * empty.
 */
#include "lobby/UILobbyChangeValkyrieList.h"

#include <algorithm>

#include "core/Msg_LobbyCharacterSelection.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "heroine/HeroineView.h"
#include "ui/kit/Helpers.h"
#include "lobby/LobbyNameCollation.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"

namespace
{

// Callers subtract in 64 bits, so the difference cannot overflow, and only its sign is narrowed to
// int.
int SignOf(int64_t value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

} // namespace

// ---- heroine list ----

int UILobbyChangeValkyrieList::Compare(const Data_Character_Valkyrie& a, const Data_Character_Valkyrie& b,
                                       Type_Sort sort, Type_Order order)
{
    // Down is done by swapping the operands. For grades a = 5 and b = 3, x is b and y is a, so 3 -
    // 5 gives -1 and the higher grade comes first.
    const Data_Character_Valkyrie& x = order == Type_Order::Down ? b : a;
    const Data_Character_Valkyrie& y = order == Type_Order::Down ? a : b;
    int c = 0;
    switch (sort)
    {
    case Type_Sort::Grade:
        c = SignOf(static_cast<int64_t>(x.Grade()) - static_cast<int64_t>(y.Grade()));
        break;
    case Type_Sort::Affiliation:
        c = SignOf(static_cast<int64_t>(x.AffiliationType()) - static_cast<int64_t>(y.AffiliationType()));
        break;
    case Type_Sort::Name:
        c = lobby_collation::Compare(x.Name(), y.Name(), TextManager::Instance().CurrentLanguage());
        break;
    default:
        // Uses a and b, not the swapped pair: without a real key such as Max, ids run low to high
        // in either order.
        return SignOf(static_cast<int64_t>(a.ID()) - b.ID());
    }
    // Equal keys fall back to the id, still swapped: under Down, ids 10 and 12 of one grade list
    // 12 first.
    return c != 0 ? c : SignOf(static_cast<int64_t>(x.ID()) - y.ID());
}

void UILobbyChangeValkyrieList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (MessageID id :
         {MessageID::Event_LobbyChange_Click_SelectionValkyrie, MessageID::Event_LobbyChange_Click_SortType,
          MessageID::Event_LobbyChange_Click_Order, MessageID::Event_LobbyChange_Click_Favorite})
        AddListener(id);
}

void UILobbyChangeValkyrieList::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The base call comes first because the rebuild below reads _userData.
    UIListVertical::SetUserData(std::move(userData));
    // A sort click of its own moves on to the first key and builds the list, at once.
    _sortType = Type_Sort::Max;
    NextSortType();
}

void UILobbyChangeValkyrieList::NextSortType()
{
    // Max (3) is past Name (2), so the call from SetUserData lands on Grade; later clicks go
    // Grade, Affiliation, Name and round again.
    _sortType = _sortType >= Type_Sort::Name ? Type_Sort::Grade
                                             : static_cast<Type_Sort>(static_cast<int>(_sortType) + 1);
    SendMessage(MessageID::Event_LobbyChange_ChangeSortType, _sortType);
    Rebuild();
}

void UILobbyChangeValkyrieList::OnMessage(MessageID msgID, MessageListener* sender,
                                          const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_LobbyChange_Click_SortType:
        NextSortType();
        break;
    case MessageID::Event_LobbyChange_Click_Order:
        // The new order travels with the message, and the order button draws its arrow from that.
        _orderType = _orderType == Type_Order::Down ? Type_Order::Up : Type_Order::Down;
        SendMessage(MessageID::Event_LobbyChange_ChangeOrder, _orderType);
        Rebuild();
        break;
    case MessageID::Event_LobbyChange_Click_Favorite:
        _favorite = !_favorite;
        Rebuild();
        break;
    case MessageID::Event_LobbyChange_Click_SelectionValkyrie:
        // Only the marks move: no rebuild, no new order.
        if (const auto choice = data.As<Msg_LobbyCharacterSelection>())
        {
            for (const auto& entry : _valkyrieItems)
            {
                entry->Selection = entry->Valkyrie->ID() == choice->ID;
                // Only the chosen heroine's skin is replaced; the other entries keep the one they
                // carry.
                if (entry->Selection)
                    entry->Skin = choice->Skin;
            }
            UpdateInfos();
        }
        break;
    default:
        break;
    }
}

void UILobbyChangeValkyrieList::Rebuild()
{
    _valkyrieItems.clear();
    // With nothing saved, the heroine with id 1 counts as the lobby heroine.
    const int32_t current = SaveManager::GetInt(SaveManager::Key::Lobby_Character, 1);
    if (_userData)
        for (const auto& valkyrie : _userData->Valkyries())
        {
            // Null heroines stop here, so the sort, the selection loop and ShownIDs can
            // dereference Valkyrie unchecked.
            if (!valkyrie || !valkyrie->IsEnable())
                continue;
            // The filter keeps every flag that reads other than 0.
            if (_favorite && SaveManager::GetInt(heroine_view::FavoriteKey(valkyrie->ID()), 0) == 0)
                continue;
            // Fresh entries take their selection from the save and start with skin 0.
            _valkyrieItems.push_back(std::make_shared<UILobbyChangeValkyrieListInfo>(
                UILobbyChangeValkyrieListInfo{valkyrie, valkyrie->ID() == current, 0}));
        }
    // Compare has to be below zero, not merely nonzero, to give the strict ordering that
    // std::stable_sort requires.
    std::stable_sort(_valkyrieItems.begin(), _valkyrieItems.end(),
                     [sort = _sortType, order = _orderType](const auto& a, const auto& b)
                     { return Compare(*a->Valkyrie, *b->Valkyrie, sort, order) < 0; });
    // The list data points at the same entries as _valkyrieItems, so marks changed on a selection
    // show after UpdateInfos without a new Set.
    DataList data(_valkyrieItems.begin(), _valkyrieItems.end());
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
    MoveToItem(0);
}

std::vector<int32_t> UILobbyChangeValkyrieList::ShownIDs() const
{
    std::vector<int32_t> ids;
    for (const auto& entry : _valkyrieItems)
        ids.push_back(entry->Valkyrie->ID());
    return ids;
}
