/*
 * Turns the user's heroines and the maze state into ordered rows and keeps track of the slot being
 * looked at. New user data, maze updates, slot changes and sort or filter clicks end in Rebuild,
 * which calls Arrange, feeds the slots and refreshes the two counts. A tapped slot arrives by
 * message and is remembered; OnClickInfo then raises a flag, and TakeDetail uses flag and slot to
 * hand over the heroine. Rebuild forgets the selected slot, so a selection does not outlive a
 * redraw.
 */
#include "modes/UIMazeMode_CharacterList.h"
#include "modes/UIMazeMode_CharacterList_Slot.h"

#include <algorithm>

#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroine/HeroineView.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterManagement_List.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "modes/MazeRevival.h"
#include "modes/UIMazeMode_PlacementList.h"
#include "modes/UIMazeMode_PlacementList_Item.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

namespace
{

using ID = MessageID;
using kit::SetText;

} // namespace

// The slot ------------------------------------------------------------------------------------

// The list ------------------------------------------------------------------------------------

UIMazeMode_CharacterList::Type_Sort UIMazeMode_CharacterList::NextSort(Type_Sort sort)
{
    // Max is the number of sort types, so the modulo wraps the last one: Rebirth gives (3 + 1) % 4
    // = 0, which is Grade.
    const int next = (static_cast<int>(sort) + 1) % static_cast<int>(Type_Sort::Max);
    return static_cast<Type_Sort>(next);
}

UIMazeMode_CharacterList::InfoList UIMazeMode_CharacterList::Arrange(const Data_User& user, const Data_Maze& maze,
                                                                     bool favorite, Type_Sort sort)
{
    // Three groups are filled separately and joined at the end. The slot index is tested before
    // death, so a dead heroine who still holds a team slot stays with the placed ones.
    InfoList placed, living, dead;
    for (const auto& valkyrie : user.Valkyries())
    {
        if (!valkyrie || !valkyrie->IsEnable())
            continue;
        // A heroine without a saved favourite entry reads as 0 and is filtered out.
        if (favorite && SaveManager::GetInt(heroine_view::FavoriteKey(valkyrie->ID()), 0) == 0)
            continue;
        auto info = std::make_shared<UIMazeMode::MazeValkyrieInfo>();
        info->Valkrire = valkyrie;
        const auto& team = maze.TeamValkyrieIDs;
        // The scan stops at the shorter of the id list and TeamSlotCount, so surplus ids never
        // give an index. With team ids {30, 0, 12}, heroine 12 gets Index 2; without a match Index
        // stays -1.
        for (size_t i = 0; i < team.size() && i < static_cast<size_t>(Data_Maze::TeamSlotCount); ++i)
            if (team[i] == valkyrie->ID())
            {
                info->Index = static_cast<int32_t>(i);
                break;
            }
        info->Dead = std::find(maze.DeadValkyrieIDs.begin(), maze.DeadValkyrieIDs.end(), valkyrie->ID()) !=
                     maze.DeadValkyrieIDs.end();
        (info->Index >= 0 ? placed : info->Dead ? dead : living).push_back(std::move(info));
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    // The heroine list's comparison, highest first with ties by ascending id, is the maze's.
    const auto bySort = [sort](const auto& a, const auto& b) {
        // The cast carries the sort type over by number, so both Type_Sort enums must keep the
        // same values. Testing for below zero makes equal heroines compare false both ways, as the
        // sort requires.
        return UICharacterManagement_List::Compare(*a->Valkrire, *b->Valkrire,
                                                   static_cast<UICharacterManagement_List::Type_Sort>(sort),
                                                   UICharacterManagement_List::Type_Order::Down) < 0;
    };
    std::stable_sort(living.begin(), living.end(), bySort);
    std::stable_sort(dead.begin(), dead.end(), bySort);
    InfoList rows = std::move(placed);
    rows.insert(rows.end(), living.begin(), living.end());
    rows.insert(rows.end(), dead.begin(), dead.end());
    return rows;
}

void UIMazeMode_CharacterList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    // Each id registered here has its case in OnMessage; a new case for another message needs its
    // id added too.
    for (ID id : {ID::Event_Maze_SelectCharacter, ID::Event_Maze_UnselectionCharacter, ID::Event_Maze_OnClick_TeamEdit,
                  ID::Event_Maze_UpdateValyrieSlots, ID::Event_InfoUpdate_MazeData, ID::Event_Team_Click_SortType,
                  ID::Event_Team_Click_Favorite})
        AddListener(id);
}

void UIMazeMode_CharacterList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Maze_SelectCharacter:
        if (const auto slot = data.As<engine::Ref<UIMazeMode_CharacterList_Slot>>())
            _selectSlot = *slot;
        kit::Show(InfoButton, true);
        kit::Show(Dim, true);
        break;
    case ID::Event_Maze_UnselectionCharacter:
        kit::Show(Dim, false);
        kit::Show(InfoButton, false);
        // The slot may be gone by now, so it is asked for again before its button is hidden.
        if (auto* slot = _selectSlot.Get())
            slot->ShowDetailButton(false);
        _selectSlot = {};
        _placementSlot = {};
        break;
    case ID::Event_Maze_OnClick_TeamEdit:
        if (const auto slot = data.As<engine::Ref<UIMazeMode_PlacementList_Item>>())
            _placementSlot = *slot;
        break;
    case ID::Event_InfoUpdate_MazeData:
        // A message without a maze payload keeps the maze already held and still rebuilds.
        if (auto maze = data.As<Data_Maze>())
            _maze = std::move(maze);
        Rebuild();
        break;
    case ID::Event_Maze_UpdateValyrieSlots:
        Rebuild();
        break;
    case ID::Event_Team_Click_SortType:
        _sortType = NextSort(_sortType);
        // The new sort type is announced as its number, for example 1 after the first click from
        // Grade.
        SendMessage(ID::Event_Team_ChangeSortType, static_cast<int32_t>(_sortType));
        Rebuild();
        break;
    case ID::Event_Team_Click_Favorite:
        _favorite = !_favorite;
        Rebuild();
        break;
    default:
        break;
    }
}

void UIMazeMode_CharacterList::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(std::move(userData));
    Rebuild();
}

void UIMazeMode_CharacterList::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(std::move(userData));
    Rebuild();
}

void UIMazeMode_CharacterList::Rebuild()
{
    if (!_userData)
        return;
    // A maze received by message takes precedence over the one in the user data, which serves
    // until the first such message.
    const auto& maze = _maze ? _maze : _userData->MazeData();
    if (!maze)
        return;
    _rows = Arrange(*_userData, *maze, _favorite, _sortType);
    DataList data;
    int32_t alive = 0, dead = 0;
    for (const auto& row : _rows)
    {
        auto info = std::make_shared<UIMazeMode_CharacterList_Slot::SlotInfo>();
        info->valkyrie = row;
        info->_valkrie = maze->GetValkyrie(row->Valkrire->ID());
        data.emplace_back(info);
        ++(row->Dead && row->Index < 0 ? dead : alive);
    }
    // Only the first build resets the list and lays it out from the position constants; later
    // builds just exchange the data of the slots.
    if (!_isCreate)
    {
        _isCreate = true;
        Reset();
        Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(data));
    }
    else
        SetSlots(std::move(data));
    // After the exchange the remembered slot may show another heroine, and TakeDetail would return
    // that one, so the reference is dropped.
    _selectSlot = {};
    SetText(TMP_AliveCount, kit::Format("maze_count_tavrin", alive));
    SetText(TMP_DeadCount, kit::Format("maze_count_tavrin", dead));
}

// Raises the flag before asking for the change of screen, because TakeDetail returns null while
// neither the flag nor a placement slot is set.
void UIMazeMode_CharacterList::OnClickInfo()
{
    _clickDetail = true;
    if (auto* slot = _selectSlot.Get())
        slot->ShowDetailButton(false);
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(ID::Call_ChangeAction_Show);
}

void UIMazeMode_CharacterList::OfferRevival()
{
    if (_userData)
        maze_revival::Start(*this, *_userData);
}

void UIMazeMode_CharacterList::OnClickDim()
{
    SendMessage(ID::Event_Maze_UnselectionCharacter);
    kit::Show(Dim, false);
}

// Answers a detail request and uses it up. An edited placement slot counts as a request by itself,
// while a selected list slot needs OnClickInfo first unless a placement slot is set as well.
std::shared_ptr<Data_Character_Valkyrie> UIMazeMode_CharacterList::TakeDetail()
{
    if (!_clickDetail && !_placementSlot.Get())
        return nullptr;
    // The flag falls before the slots are looked at, so a request whose slot has vanished is spent
    // too and ends in null.
    _clickDetail = false;
    if (auto* slot = _selectSlot.Get(); slot && slot->Info())
    {
        _selectSlot = {};
        return slot->Info()->Valkrire;
    }
    if (auto* slot = _placementSlot.Get())
    {
        _placementSlot = {};
        return slot->Valkyrie();
    }
    return nullptr;
}
