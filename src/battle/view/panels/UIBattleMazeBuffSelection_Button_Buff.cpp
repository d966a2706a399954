/*
 * Shows one maze buff row and offers it for selection: Set stores the row and fills the icon and
 * text from it, and a click sends that stored row as the chosen buff.
 */
#include "battle/view/panels/UIBattleMazeBuffSelection_Button_Buff.h"

#include <algorithm>
#include <utility>
#include "battle/view/panels/UIBattleModePanelParts.h"
#include "resources/ResourceLoad.h"
#include "core/WindowUIName.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "net/Packet_DungeonBuffReset.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"
#include "ui/UISprite.h"

using ID = MessageID;

void UIBattleMazeBuffSelection_Button_Buff::Set(std::shared_ptr<const Table_Maze_random_buff> table)
{
    _buffTable = std::move(table);
    // A null row still replaces the old one, so clicks do nothing, but the icon and text stay as
    // they were.
    if (!_buffTable)
        return;
    if (Icon)
        ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(_buffTable->condition_resource));
    if (BuffInfo)
    {
        // With condition_value 1500, type 0 gives 15.0 without a percent sign; any other type
        // formats the plain number 1500.
        const std::string value = _buffTable->condition_value_type != 0
                                      ? GameUtil::ToNumberText(_buffTable->condition_value)
                                      : ToPercentOneDecimal(_buffTable->condition_value);
        BuffInfo->SetText(
            FillTextPlaces(TextManager::Instance().GetText(_buffTable->condition_expl), {value}));
    }
}

void UIBattleMazeBuffSelection_Button_Buff::OnClickImpl()
{
    if (_buffTable)
        SendMessage(ID::Event_Battle_Maze_SelectBuff, engine::Payload(_buffTable));
}
