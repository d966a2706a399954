/*
 * Fills the maze survivor popup from the maze model it receives with Event_Maze_Data. Each slot
 * takes the team id at its own index and shows that heroine, marked dead or alive, or an empty
 * place; the potion count comes from the model's user data.
 */
#include "battle/view/panels/UIBattleMazeSurvivalValkyrie.h"

#include <algorithm>
#include <cstdint>

#include "battle/view/panels/UIBattleMazeSurvivalSlot.h"
#include "core/ID_Item.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"

using ID = MessageID;

void UIBattleMazeSurvivalValkyrie::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Event_Maze_Data);
}

void UIBattleMazeSurvivalValkyrie::OnMessage(MessageID msgID, MessageListener* sender,
                                             const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_Maze_Data)
        if (const auto maze = data.As<Data_Maze>())
            UpdateInfo(*maze);
}

void UIBattleMazeSurvivalValkyrie::UpdateInfo(const Data_Maze& mazeData)
{
    for (size_t index = 0; index < CharacterSlots.size(); ++index)
    {
        UIListItemBase* item = CharacterSlots[index].Get();
        auto* slot = dynamic_cast<UIBattleMazeSurvivalSlot*>(item);
        // Covers both a null item and one that does not implement the slot interface; past this
        // point item can be dereferenced.
        if (slot == nullptr)
            continue;
        const auto at = static_cast<int32_t>(index);
        // Slots beyond the team list count as empty: with 4 ids and 5 slots, index 4 gets id 0.
        const int32_t id = index < mazeData.TeamValkyrieIDs.size() ? mazeData.TeamValkyrieIDs[index] : 0;
        if (id != 0)
        {
            const auto record = mazeData.GetValkyrie(id);
            const bool dead = std::find(mazeData.DeadValkyrieIDs.begin(), mazeData.DeadValkyrieIDs.end(), id) !=
                              mazeData.DeadValkyrieIDs.end();
            // An id without a record still fills the slot, with a null valkyrie.
            slot->ShowTeamSlot(at, dead, record ? record->ValkyrieData : nullptr);
        }
        else
            slot->ShowEmptyTeamSlot(at);
        // The list is for viewing only.
        if (auto* button = item->Button.Get())
            button->SetInteractable(false);
    }
    const Data_User* user = mazeData.UserData();
    if (ItemCount)
        ItemCount->SetText(
            GameUtil::ToNumberText(user != nullptr ? user->GetItemCount(ID_Item::MazeRevivalPotion) : 0));
}
