#pragma once
// The group arena's three teams of a side, each on its team panel with its power beside it, as
// the ready panel and the result both show them.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "model/Data_PvPEnemy.h"

class Data_Team_Valkyrie;
class UICommonTeamInfo;
namespace engine::ui
{
class Text;
}

namespace pvp_ui
{

/// Whether the power beside a panel without a team reads 0 or stays as it is.
enum class MissingTeamPower
{
    Zero,
    Kept,
};

/// One of the player's teams on its panel: its heroines, its leader marked, and its formation's
/// icon (hidden when it has none).
void ShowTeam(UICommonTeamInfo& panel, const Data_Team_Valkyrie& team);

/// The player's teams in order, a team a panel: its heroines, leader and formation (hidden when
/// it has none), and its power on the text of the same index.
void ShowTeams(const std::vector<engine::Ref<UICommonTeamInfo>>& panels,
               const std::vector<engine::Ref<engine::ui::Text>>& powers,
               const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& teams, MissingTeamPower missing);
/// The opponent's teams, the same way.
void ShowTeams(const std::vector<engine::Ref<UICommonTeamInfo>>& panels,
               const std::vector<engine::Ref<engine::ui::Text>>& powers,
               const std::vector<std::shared_ptr<Data_PvPEnemy::BattleTeamInfo>>& teams, MissingTeamPower missing);

} // namespace pvp_ui
