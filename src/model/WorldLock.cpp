/*
 * Decides whether a world is closed to a user, first by entry level, then by the clear of the
 * preceding world's Beginner stage.
 */
#include "model/WorldLock.h"

#include <memory>

#include "core/Type_Stage.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_World.h"

bool IsWorldLocked(const Data_User* user, const Table_World& world)
{
    if (user == nullptr || user->Level() < world.local_enter_level)
        return true;
    if (world.id <= 1)
        return false;
    std::shared_ptr<const Table_Stage> beginner;
    // World 3 looks for world 2's Beginner stage; if several match, the last in list order counts.
    for (const auto& stage : Table_Manager::Instance().GetDataList<Table_Stage>())
        if (stage->world_id + 1 == world.id && stage->stage_type == static_cast<int32_t>(Type_Stage::Beginner))
            beginner = stage;
    if (!beginner)
        return false;
    const auto played = user->GetStageData(beginner->id);
    return !played || !played->IsCleared();
}
