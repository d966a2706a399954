/*
 * Copies a tower floor row into the stage fields and then has the base class build the phases from
 * the row's placement. Without a row, only the type, floor number and token are set.
 */
#include "model/Data_Stage_Tower.h"

#include "engine/Log.h"
#include "tables/Table_Stage_tower_list.h"

Data_Stage_Tower::Data_Stage_Tower(int32_t level, std::shared_ptr<const Table_Stage_tower_list> towerStage,
                                   std::string token)
{
    StageType = Type_Stage::Tower;
    TowerLevel = level;
    Token = std::move(token);
    if (!towerStage)
    {
        engine::Log::Error("Data_Stage_Tower: floor " + std::to_string(level) + " has no floor row");
        return;
    }
    MapName = towerStage->st_background;
    StageID = towerStage->id;
    StagePower = towerStage->st_power;
    RewardTableID = towerStage->reward_id;
    RewardBox = towerStage->reward_resource;
    NeedEnergy = towerStage->st_stemina;
    TowerID = towerStage->st_floor;
    UIBackgroundName = towerStage->st_background_img;
    NameKey = towerStage->stage_name;
    // Comes last because the build reads fields such as Token and RewardTableID; a floor gives no
    // gold.
    PlayReady(towerStage->enemy_id, towerStage->st_power, towerStage->st_lv, towerStage->enemy_skill, 0);
}
