/*
 * Builds the wallpaper list from the background table, marks each row as owned and as currently
 * chosen, and shows the owned ones first. New user data and order clicks both go through
 * FlipOrder, which turns the order, announces it and rebuilds. The entries are a snapshot:
 * ownership and the saved choice are read again only on a rebuild.
 */
#include "lobby/UILobbyChangeBackGroundList.h"

#include <algorithm>

#include "core/SaveManager.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Manager.h"

// ---- wallpaper list ----

void UILobbyChangeBackGroundList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_LobbyChangeBG_Click_Order);
}

void UILobbyChangeBackGroundList::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The base call comes first because the rebuild below reads _userData.
    UIListVertical::SetUserData(std::move(userData));
    // Created as Down: an order click of its own turns it to Up and builds the list, at once.
    FlipOrder();
}

void UILobbyChangeBackGroundList::OnMessage(MessageID msgID, MessageListener* sender,
                                            const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChangeBG_Click_Order)
        FlipOrder();
}

void UILobbyChangeBackGroundList::FlipOrder()
{
    _orderType = _orderType == Type_Order::Up ? Type_Order::Down : Type_Order::Up;
    SendMessage(MessageID::Event_LobbyChangeBG_ChangeOrder, _orderType);
    Rebuild();
}

void UILobbyChangeBackGroundList::Rebuild()
{
    _backgroundItems.clear();
    // With nothing saved the choice falls back to 0, so a row with index 0 would be marked as
    // current.
    const int32_t current = SaveManager::GetInt(SaveManager::Key::Lobby_Image, 0);
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Background_img_info>())
    {
        if (!row)
            continue;
        // Without user data no row counts as owned.
        const bool owned = _userData && std::ranges::find(_userData->WallpaperIDs(), row->index) !=
                                            _userData->WallpaperIDs().end();
        _backgroundItems.push_back(std::make_shared<UILobbyChangeBackGroundListInfo>(
            UILobbyChangeBackGroundListInfo{row, owned, row->index == current}));
    }
    std::stable_sort(_backgroundItems.begin(), _backgroundItems.end(),
                     [order = _orderType](const auto& a, const auto& b)
                     {
                         // Ownership outranks the order. With 1 and 3 owned out of 1 to 4, Up
                         // gives 1, 3, 2, 4 and Down gives 3, 1, 4, 2.
                         if (a->isHas != b->isHas)
                             return a->isHas;
                         return order == Type_Order::Up ? a->Img_Info->index < b->Img_Info->index
                                                        : a->Img_Info->index > b->Img_Info->index;
                     });
    // A separate list of the same shared entries is handed over, so _backgroundItems stays filled
    // for ShownIndexes.
    DataList data(_backgroundItems.begin(), _backgroundItems.end());
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
    MoveToItem(0);
}

std::vector<int32_t> UILobbyChangeBackGroundList::ShownIndexes() const
{
    std::vector<int32_t> indexes;
    for (const auto& entry : _backgroundItems)
        indexes.push_back(entry->Img_Info->index);
    return indexes;
}
