/*
 * Builds the bag's grid from the player model and the current tab. A tab change or a model update
 * leads to a rebuild, which collects entries from the item table or from the heroines and passes
 * them to CreateSlots. That keeps the list, hands the same shared entries to the base list for its
 * cells, and sends the first one as the selection. The selection comes back as a message, which
 * this class, the cells and the detail panel each handle for themselves.
 */
#include "ui/UIBag_ListSlot.h"

#include <algorithm>

#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"

namespace
{
// The where-to-get list of heroine pieces and tokens: the heroine management screen.
constexpr const char* TavrinNavigation = "12";
} // namespace

void UIBag_ListSlot::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_Bag_TypeChange);
    AddListener(MessageID::Event_Bag_SelectItem);
    AddListener(MessageID::Call_Tutorial_SelectionGachaTicket);
}

void UIBag_ListSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Bag_TypeChange:
        // Choosing the current tab again does not rebuild, so the selection stays where it is.
        if (const auto* type = data.As<TabType>(); type && *type != _curType)
        {
            _curType = *type;
            Rebuild();
        }
        break;
    case MessageID::Event_Bag_SelectItem:
        if (auto selected = data.As<ItemInfo>())
        {
            // Type and Id are compared together, because a heroine's pieces and tokens are two
            // entries with the same Id.
            auto it = std::find_if(_listItem.begin(), _listItem.end(), [&](const std::shared_ptr<ItemInfo>& item)
                                   { return item->Type == selected->Type && item->Id == selected->Id; });
            if (it != _listItem.end())
                (*it)->IsSelected = true;
        }
        break;
    case MessageID::Call_Tutorial_SelectionGachaTicket:
    {
        // Searches the entries of the current tab only; if the ticket is not among them, no
        // selection is sent.
        auto it = std::find_if(_listItem.begin(), _listItem.end(), [](const std::shared_ptr<ItemInfo>& item)
                               { return item->Id == ID_Item::Gacha_Ticket_Tutorial; });
        if (it != _listItem.end())
            SendMessage(MessageID::Event_Bag_SelectItem, *it);
        break;
    }
    default:
        break;
    }
}

void UIBag_ListSlot::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(std::move(userData));
    CreateItemList();
}

void UIBag_ListSlot::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(std::move(userData));
    // Keeps the current tab, but the selection goes back to the first entry, as after any rebuild.
    Rebuild();
}

void UIBag_ListSlot::Rebuild()
{
    if (_curType == TabType::Tavrin)
        CreateTavrinList();
    else
        CreateItemList();
}

void UIBag_ListSlot::CreateItemList()
{
    ItemList list;
    if (_userData)
        for (const auto& row : Table_Manager::Instance().GetDataList<Table_Item>())
        {
            const int32_t count = _userData->GetItemCount(row->id);
            // Tabs count from 0 and `array` from 1: Material (0) takes rows with array 1, Event
            // (2) those with array 3. Items the player does not hold are left out.
            if (count <= 0 || row->array != static_cast<int32_t>(_curType) + 1)
                continue;
            list.push_back(std::make_shared<ItemInfo>(ItemInfo{ID_Currency::Item, row->id, count, false,
                                                               row->navigation_get}));
        }
    CreateSlots(std::move(list));
}

void UIBag_ListSlot::CreateTavrinList()
{
    ItemList list;
    if (_userData)
    {
        // A copy: the player model's heroine list is shared by every screen, whose order must
        // not change because the bag shows its entries by grade. Equal grades go by id, so
        // the grid keeps one order from one rebuild to the next.
        std::vector<std::shared_ptr<Data_Character_Valkyrie>> heroines(_userData->Valkyries().begin(),
                                                                       _userData->Valkyries().end());
        // For example, heroines with (grade, id) of (5, 20), (3, 1) and (5, 10) come out as ids
        // 10, 20, 1.
        std::sort(heroines.begin(), heroines.end(),
                  [](const auto& a, const auto& b)
                  {
                      if (a->Grade() != b->Grade())
                          return a->Grade() > b->Grade();
                      return a->ID() < b->ID();
                  });
        // A heroine gives up to two neighbouring entries, pieces before tokens, and none when both
        // amounts are zero.
        for (const auto& heroine : heroines)
        {
            if (heroine->Piece > 0)
                list.push_back(std::make_shared<ItemInfo>(
                    ItemInfo{ID_Currency::ValkyriePiece, heroine->ID(), heroine->Piece, false, TavrinNavigation}));
            if (heroine->Avatar > 0)
                list.push_back(std::make_shared<ItemInfo>(
                    ItemInfo{ID_Currency::ValkyrieAvatar, heroine->ID(), heroine->Avatar, false, TavrinNavigation}));
        }
    }
    CreateSlots(std::move(list));
}

void UIBag_ListSlot::CreateSlots(ItemList infoList)
{
    _listItem = std::move(infoList);
    // Filled after the move, from the member, so that the grid's data and _listItem point to the
    // same entries.
    DataList data(_listItem.begin(), _listItem.end());
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
    // Sent last, when the new list is in place. An empty list sends nothing, so the detail panel
    // goes on showing its previous entry.
    if (!_listItem.empty())
        SendMessage(MessageID::Event_Bag_SelectItem, _listItem.front());
}
