/*
 * Turns the owned heroines into display order and hands them to the base list as slot data.
 * Messages change the filter, sort key, direction or sub-team choice held here, and Rebuild runs
 * Arrange on the full list again, so a new order or filter does not build on an earlier result.
 * Arrange also writes the 3v3 marks into the shared info records, where the cards read them when
 * they draw.
 */
#include "team/UITeamCharacterList.h"

#include <algorithm>

#include "heroine/HeroineView.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/UIStateInfoManager.h"
#include "team/UITeamCharacterListSlot.h"
#include "team/UITeamWindow.h"

void UITeamCharacterList::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    for (MessageID id :
         {MessageID::Event_Team_CharacterInfoList, MessageID::Event_Team_UpdateTeamInfo,
          MessageID::Event_Team_Click_SortType, MessageID::Event_Team_Click_Order,
          MessageID::Event_Team_Click_Favorite, MessageID::Event_PvP3vs3Team_SelectedTeamSlot,
          MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot, MessageID::Event_TextManager_ChangedLanguage,
          MessageID::Call_Tutorial_SelectCharacter})
        AddListener(id);
}

void UITeamCharacterList::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    UpdateInfos();
}

void UITeamCharacterList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Team_CharacterInfoList:
        if (auto list = data.As<CharacterList>())
        {
            _infoList = list;
            // A new list counts as not yet laid out, so Rebuild resets and places the slots from
            // the start. Once that is done, the other messages only swap the slot data.
            _create = false;
            Rebuild();
        }
        break;
    case MessageID::Event_Team_UpdateTeamInfo:
        Rebuild();
        break;
    case MessageID::Event_Team_Click_SortType:
        // Steps through Grade, Level, Power and Rebirth, then wraps by hand to Grade, so the next
        // enum value, Max, is not reached.
        _sortType = _sortType == Type_Sort::Rebirth ? Type_Sort::Grade
                                                    : static_cast<Type_Sort>(static_cast<int>(_sortType) + 1);
        SendMessage(MessageID::Event_Team_ChangeSortType, _sortType);
        Rebuild();
        break;
    case MessageID::Event_Team_Click_Order:
        _orderType = _orderType == Type_Order::Down ? Type_Order::Up : Type_Order::Down;
        SendMessage(MessageID::Event_Team_ChangeOrder, _orderType);
        Rebuild();
        break;
    case MessageID::Event_Team_Click_Favorite:
        _favorite = !_favorite;
        Rebuild();
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSlot:
        // The choice is only stored and takes effect at the next Rebuild. Arrange reads 1 as the
        // defense teams and other values, the fallback 0 included, as the attack teams.
        _currentPvP3vs3TeamSlot = data.ValueOr<int32_t>(0);
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot:
        _currentPvP3vs3TeamSubSlot = data.ValueOr<int32_t>(0);
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        UpdateInfos();
        break;
    case MessageID::Call_Tutorial_SelectCharacter:
        // The index is compared with the pooled items, so nothing happens when none of them holds
        // it. Pick applies the same refusals as a tap.
        if (const int32_t* index = data.As<int32_t>())
            for (const auto& item : Pool())
                if (auto* slot = dynamic_cast<UITeamCharacterListSlot*>(item.Get());
                    slot && slot->Index() == *index)
                {
                    slot->Pick();
                    break;
                }
        break;
    default:
        break;
    }
}

// Filtering comes first, so the sorts and the mark lookup can dereference each row and its
// ValkyrieData unchecked. The returned rows share their records with `infos`, so marks written
// here show wherever those records are held.
UITeamCharacterList::CharacterList UITeamCharacterList::Arrange(const CharacterList& infos, bool favorite,
                                                                Type_Sort sort, Type_Order order,
                                                                int32_t side, int32_t subSlot)
{
    CharacterList members;
    CharacterList others;
    for (const auto& info : infos)
    {
        if (!info || !info->ValkyrieData || !info->ValkyrieData->IsEnable())
            continue;
        if (favorite && !heroine_view::IsFavorite(info->ValkyrieData->ID()))
            continue;
        // Marks from an earlier call are cleared first, or a heroine who has left another sub-team
        // would keep her figure. Members stay at 0, since only `others` is searched below.
        info->PvP3vs3Number = 0;
        info->PvP3vs3Disable = false;
        (info->SlotIndex >= 0 ? members : others).push_back(info);
    }
    auto less = [sort, order](const auto& a, const auto& b)
    {
        return UITeamWindow::Compare(*a, *b, sort, order) < 0;
    };
    // The stable sort keeps the incoming order of heroines who compare equal, so rebuilding from
    // the same input does not shuffle them.
    std::stable_sort(members.begin(), members.end(), less);
    std::stable_sort(others.begin(), others.end(), less);

    const auto arena = UIStateInfoManager::Instance()
                           .GetInfo(UIStateInfoManager::Key::TeamUI_PvP3vs3_Data)
                           .As<Data_PvP3vs3>();
    if (arena)
    {
        const auto& teams = side == 1 ? arena->DefenseTeams : arena->AttackTeams;
        // An out-of-range `subSlot` or an empty entry gives -1, meaning no current sub-team to
        // leave out.
        const int32_t currentIndex =
            subSlot >= 0 && static_cast<size_t>(subSlot) < teams.size() && teams[static_cast<size_t>(subSlot)]
                ? teams[static_cast<size_t>(subSlot)]->Index
                : -1;
        for (size_t i = 0; i < teams.size() && i < 3; ++i)
        {
            const auto& team = teams[i];
            if (!team || team->Index == currentIndex)
                continue;
            // Ids of 0 or less are passed over. A heroine found in two of these teams keeps the
            // later mark: at i = 0 and i = 2 she ends with 3.
            for (const int32_t id : team->ValkyrieIDs())
                for (const auto& other : others)
                    if (id > 0 && other->ValkyrieData->ID() == id)
                    {
                        other->PvP3vs3Number = static_cast<int32_t>(i) + 1;
                        // Set when the team has a single enabled heroine, so that her card refuses
                        // the pick.
                        other->PvP3vs3Disable = team->EnableValkyrieCount() == 1;
                    }
        }
        // The mark is the first key and the chosen sort the second. Unmarked rows (0) therefore
        // come before 1, 2 and 3 in either direction.
        std::stable_sort(others.begin(), others.end(),
                         [&less](const auto& a, const auto& b)
                         {
                             if (a->PvP3vs3Number != b->PvP3vs3Number)
                                 return a->PvP3vs3Number < b->PvP3vs3Number;
                             return less(a, b);
                         });
    }
    members.insert(members.end(), others.begin(), others.end());
    return members;
}

void UITeamCharacterList::Rebuild()
{
    _rows = _infoList ? Arrange(*_infoList, _favorite, _sortType, _orderType, _currentPvP3vs3TeamSlot,
                                _currentPvP3vs3TeamSubSlot)
                      : CharacterList();
    DataList data;
    data.reserve(_rows.size());
    for (const auto& row : _rows)
        data.emplace_back(row);
    // Reset and Set run only for the first layout; SetSlots then replaces the data without them,
    // which keeps the scroll position.
    if (!_create)
    {
        _create = true;
        Reset();
        Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, 1, std::move(data));
    }
    else
        SetSlots(std::move(data));
}
