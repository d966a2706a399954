/*
 * Draws the player's or an opponent's side of the 3v3 ready panel from that side's own record.
 * Both draw methods follow one path: leave at once while data is missing, draw the shared card
 * with the group's total power, then the portrait, then the team rows. ShowPortrait is the common
 * step that hides the picture when there is nothing to show.
 */
#include "pvp/UIReadyPvP3vs3TeamInfo.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "pvp/PvPTeamPanels.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/UISprite.h"

namespace
{

// When wanted is false the && stops before the lookup, so no sprite is loaded and the object is
// hidden.
void ShowPortrait(const engine::Ref<engine::ui::Image>& image, const std::string& key, int32_t skin, bool wanted)
{
    engine::ui::Image* portrait = image.Get();
    if (portrait == nullptr)
        return;
    const bool found = wanted && ui_sprite::Apply(*portrait, ResourceLoad::GetCharacterPotraitImage(key, skin));
    portrait->GameObject().SetActive(found);
}

} // namespace

void UIReadyPvP3vs3TeamInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    SetUserData(std::move(userData));
}

void UIReadyPvP3vs3TeamInfo::DrawPlayer()
{
    if (!_userData || !_pvpData)
        return;
    DrawPlayerCard(_pvpData->Grade, pvp_arena::Group::AllyPower(*_pvpData));
    // A profile ID without a row in the character table counts as unknown and hides the portrait.
    const bool known = Table_Manager::Instance().GetData<Table_Character>(_userData->ProfileValkyrieID()) != nullptr;
    ShowPortrait(Portrait, _userData->ProfileValkyrieImageKey(), _userData->ProfileValkyrieSkin(), known);
    pvp_ui::ShowTeams(TeamInfos, TeamPowers, _pvpData->AttackTeams, pvp_ui::MissingTeamPower::Zero);
}

void UIReadyPvP3vs3TeamInfo::DrawEnemy()
{
    if (!_enemyData)
        return;
    DrawEnemyCard(pvp_arena::Group::EnemyPower(*_enemyData));
    const std::string key = _enemyData->ProfileResourceKey();
    ShowPortrait(Portrait, key, _enemyData->ProfileSkin(), !key.empty());
    pvp_ui::ShowTeams(TeamInfos, TeamPowers, _enemyData->Teams(), pvp_ui::MissingTeamPower::Zero);
}
