/*
 * Deals a player's heroines into three starting teams and puts a team's formation on a panel. Both
 * rules are free functions that keep no state; ShowFormation changes just the panel it is given.
 */
#include "pvp/UIPvP3vs3Lobby.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "pvp/UIPvP3vs3LobbyParts.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonTeamInfo.h"

using pvp3_lobby_parts::SlotCount;

namespace
{

constexpr size_t TeamCount = 3;

} // namespace

namespace pvp3vs3_rules
{

std::vector<std::vector<int32_t>> FirstVisitTeams(const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& valkyries)
{
    std::vector<std::shared_ptr<Data_Character_Valkyrie>> owned;
    for (const auto& valkyrie : valkyries)
        if (valkyrie && valkyrie->IsEnable())
            owned.push_back(valkyrie);
    // Equal powers go by id, so the same heroines always make the same teams.
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) {
        return a->Power != b->Power ? a->Power > b->Power : a->ID() < b->ID();
    });
    // Filled with 0 first, so with five owned heroines the other seven places stay 0.
    std::vector<std::vector<int32_t>> teams(TeamCount, std::vector<int32_t>(SlotCount, 0));
    // Place 4 goes to team 4 % 3 = 1, slot 4 / 3 = 1; the last, place 11, to team 2, slot 3.
    for (size_t place = 0; place < owned.size() && place < TeamCount * SlotCount; ++place)
        teams[place % TeamCount][place / TeamCount] = owned[place]->ID();
    return teams;
}

void ShowFormation(UICommonTeamInfo& info, int32_t formationID, int32_t level)
{
    // The row is looked up just to learn whether it exists.
    if (Table_Manager::Instance().GetData<Table_Formation_Info>(formationID))
    {
        info.SetFormationInfo(formationID, level);
        return;
    }
    // A panel is reused for different teams, so the previous formation has to be cleared.
    if (engine::ui::Image* icon = info.FormationIcon.Get())
        icon->GameObject().SetActive(false);
    if (engine::ui::Text* text = info.FormationLevel.Get())
        text->SetText(std::string());
}

} // namespace pvp3vs3_rules
