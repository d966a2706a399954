/*
 * Keeps the filtered and sorted heroines in `_valkyries` and fills the card grid from them. Clicks
 * on the sort, order and favourite buttons arrive as messages, change one field and lead to
 * `Rebuild`, which runs `Arrange` and replaces all cards. The same vector serves the info window's
 * next and previous requests and the tutorial jump, so what they reach is what the list shows.
 */
#include "heroine/UICharacterManagement_List.h"

#include <algorithm>

#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "heroine/HeroineView.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"

namespace
{

using List = UICharacterManagement_List;

// Gives each sort key as a plain number so that `Compare` can treat them alike; `Grade`, and any
// value without a case of its own, reads the grade.
int32_t KeyOf(const Data_Character_Valkyrie& v, List::Type_Sort key)
{
    switch (key)
    {
    case List::Type_Sort::Level:
        return v.Level;
    case List::Type_Sort::Power:
        return v.Power;
    case List::Type_Sort::Rebirth:
        return v.Rebirth;
    default:
        return static_cast<int32_t>(v.Grade());
    }
}

} // namespace

int64_t UICharacterManagement_List::Compare(const Data_Character_Valkyrie& a, const Data_Character_Valkyrie& b, Type_Sort sort,
                                            Type_Order order)
{
    // Swapping the operands reverses the direction for both keys. With `Level` and `Down`, a at
    // level 30 and b at level 20 give x = b and y = a, so 20 - 30 = -10 and a comes first.
    const Data_Character_Valkyrie& x = order == List::Type_Order::Down ? b : a;
    const Data_Character_Valkyrie& y = order == List::Type_Order::Down ? a : b;
    // Grade breaks ties of the other keys; when grade is itself the key, level does.
    const List::Type_Sort second = sort == List::Type_Sort::Grade ? List::Type_Sort::Level : List::Type_Sort::Grade;
    // The subtraction is done in 64 bits, so two distant 32-bit values cannot overflow and flip
    // the sign.
    for (List::Type_Sort key : {sort, second})
        if (const int64_t c = static_cast<int64_t>(KeyOf(x, key)) - KeyOf(y, key); c != 0)
            return c;
    // Uses a and b, not the swapped pair, which keeps ids ascending in both directions.
    return static_cast<int64_t>(a.ID()) - b.ID();
}

std::vector<std::shared_ptr<Data_Character_Valkyrie>>
UICharacterManagement_List::Arrange(const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& all, bool favorite,
                                    Type_Sort sort, Type_Order order)
{
    std::vector<std::shared_ptr<Data_Character_Valkyrie>> shown;
    for (const auto& valkyrie : all)
    {
        // Drops null entries first, which `Compare` relies on when it gets dereferenced pointers.
        if (!valkyrie || !valkyrie->IsEnable())
            continue;
        // The filter keeps every flag that reads other than 0, as the list always has.
        if (favorite && SaveManager::GetInt(heroine_view::FavoriteKey(valkyrie->ID()), 0) == 0)
            continue;
        shown.push_back(valkyrie);
    }
    std::stable_sort(shown.begin(), shown.end(), [sort, order](const auto& a, const auto& b)
                     { return Compare(*a, *b, sort, order) < 0; });
    return shown;
}

void UICharacterManagement_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    for (MessageID id : {MessageID::Event_CharacterManagement_Click_SortType, MessageID::Event_CharacterManagement_Click_Order,
                         MessageID::Event_CharacterManagement_Click_Favorite, MessageID::Event_CharacterInfo_NextCharacter,
                         MessageID::Event_CharacterInfo_PrevCharacter, MessageID::Event_UI_Hide,
                         MessageID::Call_Tutorial_ToTavrin})
        AddListener(id);
}

void UICharacterManagement_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    // `Rebuild` reads `_userData` and not the parameter, so the base call has to come first.
    Rebuild();
}

void UICharacterManagement_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(userData);
    // A hidden list skips the work and keeps its old cards until something else triggers a
    // rebuild.
    if (GameObject().ActiveInHierarchy())
        Rebuild();
}

void UICharacterManagement_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterManagement_Click_SortType:
        // Steps 0, 1, 2, 3 and back to 0; wrapping at `Rebirth` keeps `Max` from ever becoming the
        // sort key.
        _sortType = _sortType == Type_Sort::Rebirth ? Type_Sort::Grade
                                                     : static_cast<Type_Sort>(static_cast<int>(_sortType) + 1);
        SendMessage(MessageID::Event_CharacterManagement_ChangeSortType, _sortType);
        Rebuild();
        break;
    case MessageID::Event_CharacterManagement_Click_Order:
        _orderType = _orderType == Type_Order::Down ? Type_Order::Up : Type_Order::Down;
        SendMessage(MessageID::Event_CharacterManagement_ChangeOrder, _orderType);
        Rebuild();
        break;
    case MessageID::Event_CharacterManagement_Click_Favorite:
        _favorite = !_favorite;
        Rebuild();
        break;
    case MessageID::Event_UI_Hide:
        // The info window has closed: levels, marks and favourites may have changed.
        if (const auto* name = data.As<std::string>(); name && *name == "UICharacterInfo_01")
            Rebuild();
        break;
    case MessageID::Event_CharacterInfo_NextCharacter:
        Walk(data, 1);
        break;
    case MessageID::Event_CharacterInfo_PrevCharacter:
        Walk(data, -1);
        break;
    case MessageID::Call_Tutorial_ToTavrin:
        // An empty list, for instance under the favourite filter, has no first heroine to open, so
        // the request is dropped.
        if (!_valkyries.empty())
        {
            SendMessage(MessageID::Call_UI_Push, std::string("UICharacterInfo_01"));
            SendMessage(MessageID::Call_UI_MessageAfterPush,
                        engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Event_CharacterInfo_ValkyrieData,
                                                                           engine::Payload(_valkyries.front()))));
        }
        break;
    default:
        break;
    }
}

void UICharacterManagement_List::Rebuild()
{
    // Without user data the list becomes empty instead of keeping the previous cards.
    _valkyries = _userData ? Arrange(_userData->Valkyries(), _favorite, _sortType, _orderType)
                           : std::vector<std::shared_ptr<Data_Character_Valkyrie>>();
    DataList data;
    data.reserve(_valkyries.size());
    for (const auto& valkyrie : _valkyries)
        data.emplace_back(valkyrie);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
}

void UICharacterManagement_List::Walk(const engine::Payload& shown, int step)
{
    // With the favourite filter on and no favourites there is no one to walk to.
    if (_valkyries.empty())
        return;
    // A payload without a heroine gives null; the search is then skipped and `index` stays -1.
    const auto current = shown.As<Data_Character_Valkyrie>();
    const int count = static_cast<int>(_valkyries.size());
    int index = -1;
    // Matches by id, so a different object for the same heroine is still found.
    for (int i = 0; current && i < count; ++i)
        if (_valkyries[static_cast<size_t>(i)]->ID() == current->ID())
            index = i;
    // An absent heroine gives the first on next and the last on previous.
    for (int tries = 0; tries < count; ++tries)
    {
        // Wraps at both ends: with five heroines, next from index 4 gives 5 and then 0, previous
        // from 0 gives -1 and then 4.
        index = index + step;
        if (index >= count)
            index = 0;
        else if (index < 0)
            index = count - 1;
        // `Arrange` kept only enabled heroines, so this matters when one has changed since the
        // last rebuild. The bound on `tries` ends the loop even if none is enabled.
        if (_valkyries[static_cast<size_t>(index)]->IsEnable())
            break;
    }
    SendMessage(MessageID::Event_CharacterInfo_ValkyrieData, engine::Payload(_valkyries[static_cast<size_t>(index)]));
}
