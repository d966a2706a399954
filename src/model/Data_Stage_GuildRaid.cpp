/*
 * Turns one guild raid row into a playable stage by copying its display, cost and condition
 * values, then building the monster phases through the base class's PlayReady. The boss's image
 * key comes from a separate search of the placement table, which joins the boss row to its enemy
 * row.
 */
#include "model/Data_Stage_GuildRaid.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_enemy_placement.h"

Data_Stage_GuildRaid::Data_Stage_GuildRaid(int32_t level, std::shared_ptr<const Table_Guild_raid_info> RaidStage,
                                           std::string token)
{
    StageType = Type_Stage::GuildRaid;
    StageID = level;
    Level = level;
    Token = std::move(token);
    // Type, level and token are set before this check, so a stage without a row still carries them
    // but has no phases.
    if (!RaidStage)
    {
        engine::Log::Error(fmt::format("Data_Stage_GuildRaid: raid level {} has no raid row", level));
        return;
    }
    MapName = RaidStage->mapfile_name;
    StagePower = RaidStage->boss_battlepower;
    RewardTableID = RaidStage->reward_id;
    NeedEnergy = RaidStage->enter_guild_coin;
    UIBackgroundName = RaidStage->info_background;
    NameKey = RaidStage->name;
    ClearPoint = RaidStage->clear_pt;
    Boss_Resource = GetBossResourKeyToID(RaidStage->enemy_palcement_id);
    Enter_item_id = RaidStage->enter_item_id;
    Condition_count = RaidStage->condition_count;
    // Runs last because the base build works from fields set above, such as Token and
    // RewardTableID. The final 0 means the raid hands out no stage gold.
    PlayReady(RaidStage->enemy_palcement_id, RaidStage->boss_battlepower, RaidStage->stage_level,
              RaidStage->skill_level, 0);
}

std::string Data_Stage_GuildRaid::GetBossResourKeyToID(int32_t place_id)
{
    const auto& tables = Table_Manager::Instance();
    for (const auto& row : tables.GetDataList<Table_Stage_enemy_placement>())
    {
        if (row->stage_id != place_id || row->boss_check == 0)
            continue;
        if (auto enemy = tables.GetData<Table_Enemy>(row->enemy_id))
            return enemy->image_key;
        // The first boss row decides: if its enemy is missing the search ends here, and later boss
        // rows of the placement are not tried.
        engine::Log::Error(fmt::format("Guild raid placement {}: the boss {} has no enemy row", place_id, row->enemy_id));
        return {};
    }
    engine::Log::Error(fmt::format("Guild raid placement {} has no boss row", place_id));
    return {};
}
