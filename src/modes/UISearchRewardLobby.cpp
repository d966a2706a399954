/*
 * Turns a building's level and experience into the bar ratio, percent and "current / maximum" text
 * that its panels show. The numbers come from the experience table's row for that level, and
 * defaults stand in when there is none.
 */
#include "modes/UISearchRewardLobby.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Type_Contents.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Building.h"
#include "model/Data_User.h"
#include "modes/SearchUi.h"
#include "net/Packet_BuildingReward.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Building_exp.h"
#include "tables/Table_Manager.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"
#include "modes/UISearchRewardLobbyHelpers.h"

using namespace search_buildings;

namespace search_building
{

Progress Of(int32_t level, int32_t exp)
{
    // These defaults are the whole result for a level without a row: experience 50 at such a level
    // still reads "0 / 0".
    Progress progress{0.0f, "0%", "0 / 0", false};
    const auto& rows = Table_Manager::Instance().GetDataList<Table_Building_exp>();
    std::shared_ptr<const Table_Building_exp> row;
    for (const auto& r : rows)
        if (r->level == level)
        {
            row = r;
            break;
        }
    if (!row)
        return progress;
    progress.Ratio_Text = std::to_string(exp) + " / " + std::to_string(row->building_exp_maximum);
    // A maximum of 0 would divide by zero, so the ratio stays 0 and the percent "0%".
    if (row->building_exp_maximum != 0)
    {
        progress.Ratio = static_cast<float>(exp) / static_cast<float>(row->building_exp_maximum);
        // The cast cuts the fraction off: 799 of 800 is 99.875 and reads "99%", so "100%" needs a
        // full bar.
        progress.Percent = std::to_string(static_cast<int32_t>(progress.Ratio * 100.0f)) + "%";
    }
    // Relies on the table listing its levels in ascending order, since the last row counts as the
    // top level.
    progress.IsMax = !rows.empty() && level == rows.back()->level;
    return progress;
}

} // namespace search_building

// The lobby panel --------------------------------------------------------------------------------

// The status panel -------------------------------------------------------------------------------

// The box panel ----------------------------------------------------------------------------------
