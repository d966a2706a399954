/*
 * Draws teams on their panels and writes their powers, for the player's own teams and for an
 * opponent's. Both ShowTeams overloads go through the ShowEach template, which pairs panels,
 * powers and teams by index. The two team types differ in how they are read, and the FillPanel and
 * PowerOf overloads hide that from the template.
 */
#include "pvp/PvPTeamPanels.h"

#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Valkyrie.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonTeamInfo.h"

namespace pvp_ui
{

void ShowTeam(UICommonTeamInfo& panel, const Data_Team_Valkyrie& team)
{
    FillTeamSlots(panel, team.Valkyries(), team.LeaderID());
    // A team may stand without a formation: its icon is hidden then.
    pvp3vs3_rules::ShowFormation(panel, team.Formation ? team.Formation->ID() : 0,
                                 team.Formation ? team.Formation->Level : 0);
}

namespace
{

// These overloads must stay above ShowEach: the team types live outside this namespace, so a call
// in the template would not find an overload declared after it.
void FillPanel(UICommonTeamInfo& panel, const Data_Team_Valkyrie& team)
{
    ShowTeam(panel, team);
}

void FillPanel(UICommonTeamInfo& panel, const Data_PvPEnemy::BattleTeamInfo& team)
{
    FillTeamSlots(panel, team.Valkyries, team.LeaderID);
    pvp3vs3_rules::ShowFormation(panel, team.FormationID, team.FormationLevel);
}

int32_t PowerOf(const Data_Team_Valkyrie& team)
{
    return team.Power();
}

int32_t PowerOf(const Data_PvPEnemy::BattleTeamInfo& team)
{
    return team.Power;
}

// The panels set the count, so teams beyond the last panel are not shown. With three panels and
// two teams, the third panel keeps its drawing, and its power becomes 0 under Zero or stays under
// Kept.
template <typename Team>
void ShowEach(const std::vector<engine::Ref<UICommonTeamInfo>>& panels,
              const std::vector<engine::Ref<engine::ui::Text>>& powers, const std::vector<std::shared_ptr<Team>>& teams,
              MissingTeamPower missing)
{
    for (size_t i = 0; i < panels.size(); ++i)
    {
        const Team* team = i < teams.size() ? teams[i].get() : nullptr;
        // Tested apart from the panel, so a power is still written when its panel's Ref is empty.
        if (i < powers.size() && (team != nullptr || missing == MissingTeamPower::Zero))
            kit::SetText(powers[i], GameUtil::ToPowerText(team != nullptr ? PowerOf(*team) : 0));
        if (UICommonTeamInfo* panel = panels[i].Get(); panel != nullptr && team != nullptr)
            FillPanel(*panel, *team);
    }
}

} // namespace

void ShowTeams(const std::vector<engine::Ref<UICommonTeamInfo>>& panels,
               const std::vector<engine::Ref<engine::ui::Text>>& powers,
               const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& teams, MissingTeamPower missing)
{
    ShowEach(panels, powers, teams, missing);
}

void ShowTeams(const std::vector<engine::Ref<UICommonTeamInfo>>& panels,
               const std::vector<engine::Ref<engine::ui::Text>>& powers,
               const std::vector<std::shared_ptr<Data_PvPEnemy::BattleTeamInfo>>& teams, MissingTeamPower missing)
{
    ShowEach(panels, powers, teams, missing);
}

} // namespace pvp_ui
