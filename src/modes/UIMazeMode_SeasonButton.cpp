/*
 * Shows the icon and title of the season grade the player has reached. SetUserData passes the
 * current level to GradeReached and draws the table row at the position it returns.
 */
#include "modes/UIMazeMode_SeasonButton.h"

#include <algorithm>
#include <fmt/format.h>

#include "modes/UIMazeBuff_Item.h"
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
#include "modes/UIMazeModeExtrasHelpers.h"
#include "modes/UIMazeMode_Extras.h"

using namespace maze_extras;

// Walks the rows up to the first one not reached and returns the position before it. This needs
// rows in rising order of clear_stage. The result is 0 for the first grade, but also when no grade
// is reached or the table is empty.
size_t UIMazeMode_SeasonButton::GradeReached(int32_t currentLevel)
{
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    size_t reached = 0;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // With clear_stage 0, 10 and 20, level 10 has nine floors cleared and gives row 0, while
        // level 11 gives row 1.
        if (rows[i]->clear_stage > currentLevel - 1)
            break;
        reached = i;
    }
    return reached;
}

void UIMazeMode_SeasonButton::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIMazeMode_PopupButton::SetUserData(std::move(userData));
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    // An empty table must be ruled out here, because GradeReached returns 0 for it and there would
    // be no row 0.
    if (!_userData || !_userData->MazeData() || rows.size() == 0)
        return;
    const auto& row = rows[GradeReached(_userData->MazeData()->CurrentLevel)];
    SetIcon(Icon, row->grade_resource);
    SetText(Title, kit::Text(row->string_title));
}
