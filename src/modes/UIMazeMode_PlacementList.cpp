/*
 * Fills the team slots from the maze data and switches them between editing and choosing a place.
 * Slots and other screens talk to it through messages: selecting a heroine turns on the selection
 * buttons, a slot's edit click opens the menu over that slot, and a change request adds the dim
 * covers. Fresh maze data redraws the slots and then sends the unselection message, which brings
 * the list back to its resting state.
 */
#include "modes/UIMazeMode_PlacementList.h"
#include "modes/UIMazeMode_PlacementList_Item.h"

#include <array>

#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "ui/UICommonSDImage.h"

namespace
{

using ID = MessageID;

} // namespace

// A slot --------------------------------------------------------------------------------------

// The list ------------------------------------------------------------------------------------

void UIMazeMode_PlacementList::AwakeImpl()
{
    MessageListener::AwakeImpl();
    kit::Show(EditMenu, false);
    kit::Show(DimBottom, false);
    kit::Show(DimRight, false);
}

void UIMazeMode_PlacementList::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Maze_SelectCharacter, ID::Event_Maze_UnselectionCharacter, ID::Event_Maze_OnClick_TeamEdit,
                  ID::Event_Maze_OnClick_TeamEdit_Change, ID::Call_Maze_SetPlacement, ID::Event_InfoUpdate_MazeData})
        AddListener(id);
}

void UIMazeMode_PlacementList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Maze_SelectCharacter:
        ShowChangeMarks(true);
        for (const auto& item : Items)
            if (auto* slot = item.Get())
                slot->ShowSelection(true);
        break;
    case ID::Event_Maze_UnselectionCharacter:
        ShowChangeMarks(false);
        kit::Show(DimBottom, false);
        kit::Show(DimRight, false);
        for (const auto& item : Items)
            if (auto* slot = item.Get())
                slot->ShowSelection(false);
        HideMenu();
        _editSlot = {};
        break;
    case ID::Event_Maze_OnClick_TeamEdit:
        // Both the payload and the slot it refers to must exist; the slot may be gone by the time
        // the message is handled.
        if (const auto slot = data.As<engine::Ref<UIMazeMode_PlacementList_Item>>(); slot && slot->Get())
        {
            _editSlot = *slot;
            if (auto* menu = EditMenu.Get())
            {
                auto& at = engine::ui::RectTransform::Of(slot->Get()->GameObject());
                // The position is copied without conversion, so the menu lands on the slot as long
                // as both share the same parent space and anchors.
                engine::ui::RectTransform::Of(*menu).SetAnchoredPosition(at.AnchoredPosition());
                menu->SetActive(true);
            }
        }
        break;
    case ID::Event_Maze_OnClick_TeamEdit_Change:
        // Swaps the edit buttons for selection buttons, so that the next click on a slot names the
        // place to change with.
        for (const auto& item : Items)
            if (auto* slot = item.Get())
            {
                slot->ShowSelection(true);
                kit::Show(slot->Change, true);
            }
        kit::Show(DimBottom, true);
        kit::Show(DimRight, true);
        break;
    case ID::Call_Maze_SetPlacement:
        // Removes the marks and covers right away. The selection buttons stay until the
        // unselection message that follows a redraw.
        ShowChangeMarks(false);
        kit::Show(DimBottom, false);
        kit::Show(DimRight, false);
        break;
    case ID::Event_InfoUpdate_MazeData:
        if (const auto maze = data.As<Data_Maze>())
            Draw(*maze);
        break;
    default:
        break;
    }
}

void UIMazeMode_PlacementList::Draw(const Data_Maze& maze)
{
    // Sorts the records by their Index, whatever order they arrive in. Empty records and indexes
    // outside the team are skipped, and if two share an index the later one wins.
    std::array<std::shared_ptr<Data_Character_Valkyrie>, Data_Maze::TeamSlotCount> team{};
    for (const auto& record : maze.Valkyries)
        if (record && record->Index >= 0 && record->Index < Data_Maze::TeamSlotCount)
            team[static_cast<size_t>(record->Index)] = record->ValkyrieData;
    // Slots without a record get null and are emptied, as are slots beyond the team size. A record
    // with Index 3 fills the fourth slot.
    for (size_t i = 0; i < Items.size(); ++i)
        if (auto* slot = Items[i].Get())
            slot->SetValkyrie(i < team.size() ? team[i] : nullptr);
    // Sent after the slots are filled, since the old selection and edited slot may no longer match
    // the new team.
    SendMessage(ID::Event_Maze_UnselectionCharacter);
}

void UIMazeMode_PlacementList::ShowChangeMarks(bool show)
{
    for (const auto& item : Items)
        if (auto* slot = item.Get())
            kit::Show(slot->Change, show);
}

void UIMazeMode_PlacementList::HideMenu() { kit::Show(EditMenu, false); }

// The edit menu -------------------------------------------------------------------------------
