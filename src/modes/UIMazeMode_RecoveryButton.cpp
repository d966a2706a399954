/*
 * Keeps a button in step with the player's data: the number of revival potions held, and whether
 * anyone in the maze is dead. Both user data hooks end in Redraw, and a click hands this button
 * and the user over to maze_revival::Start.
 */
#include "modes/UIMazeMode_RecoveryButton.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "modes/MazeRevival.h"
#include "net/Packet_DungeonRewards.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialString.h"
#include "ui/UISprite.h"
#include "modes/UIMazeMode_Extras.h"

using ID = MessageID;
using kit::SetText;

void UIMazeMode_RecoveryButton::SetUserData(std::shared_ptr<Data_User> userData)
{
    // Redraw reads _userData, so it has to follow the base call that takes the new pointer.
    UIButtonBase::SetUserData(std::move(userData));
    Redraw();
}

void UIMazeMode_RecoveryButton::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Redraw();
}

void UIMazeMode_RecoveryButton::Redraw()
{
    if (!_userData)
        return;
    // The count has no say in enabling the button: with no potions and one dead heroine it can
    // still be clicked.
    if (auto* count = PotionCount.Get())
        count->Set(_userData->GetItemCount(ID_Item::MazeRevivalPotion));
    // Missing maze data counts as nobody dead, which dims and disables the button.
    const bool dead = _userData->MazeData() && !_userData->MazeData()->DeadValkyrieIDs.empty();
    kit::Show(Dim, !dead);
    SetButtonEnable(dead);
}

void UIMazeMode_RecoveryButton::OnClickImpl()
{
    if (_userData)
        maze_revival::Start(*this, *_userData);
}
