/*
 * Draws one side of the 1v1 ready panel: card, leader, formation texts and team slots. DrawPlayer
 * reads the player's attack team directly, while DrawEnemy combines the opponent's stored main
 * team with the leader and battle team that pvp_ready derives from the same record. Both hand
 * their leader to DrawLeader, which accepts null.
 */
#include "pvp/UIReadyPvPTeamInfo.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "pvp/PvPWidgets.h"
#include "pvp/PvPTeamPanels.h"
#include "pvp/UIReadyPvP.h"
#include "resources/ResourceLoad.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"

// Works for either side and for a missing leader. The portrait and the two skill blocks are
// switched on every call, so a redraw does not keep the previous leader's state.
void UIReadyPvPTeamInfo::DrawLeader(const std::shared_ptr<Data_Character_Valkyrie>& leader)
{
    if (engine::ui::Image* portrait = Portrait.Get())
    {
        // No leader, or no picture of her, hides the portrait.
        const bool found = leader && ui_sprite::Apply(*portrait, ResourceLoad::GetCharacterPotraitImage(
                                                                     leader->ResourceKey().value_or(std::string()),
                                                                     leader->Skin));
        portrait->GameObject().SetActive(found);
    }
    // Written whether or not the skill is open; the awakening it names comes from the rules, not
    // from this leader.
    kit::SetText(LeaderSkillDisableText,
                     pvp_ui::Format("ui_awken_limit_leaderskill",
                                    GameUtil_Rules::GetAwakeFromEnableAbility(Type_OpenAbility_Awake::LeaderSkill), 0, 0));
    // Without a leader, or before her awakening opens it, the leader skill shows as unavailable.
    const bool enabled = leader && leader->IsEnableAbility(Type_OpenAbility_Awake::LeaderSkill);
    kit::Show(LeaderSkillDisable, !enabled);
    kit::Show(LeaderSkillEnable, enabled);
    // An open skill slot without skill data leaves the name and description texts as they were.
    if (enabled && leader->LeaderSkill)
    {
        kit::SetText(LeaderSkillName, leader->LeaderSkill->Name().value_or(std::string()));
        kit::SetText(LeaderSkill, leader->LeaderSkill->Explication().value_or(std::string()));
    }
}

void UIReadyPvPTeamInfo::DrawPlayer()
{
    if (!_userData || !_pvpData)
        return;
    DrawPlayerCard(_pvpData->Grade, pvp_arena::Single::AllyPower(*_pvpData));
    const auto& team = _pvpData->AttackTeam;
    // The card above is drawn even when there is no attack team; leader, formation and slots are
    // then left untouched.
    if (!team)
        return;
    DrawLeader(team->Leader());
    if (team->Formation)
    {
        kit::SetText(FormationSkillName, team->Formation->Name());
        kit::SetText(FormationSkill, team->Formation->Information());
    }
    // A team without a formation shows no formation icon rather than an empty box.
    if (auto* info = TeamInfo.Get())
        pvp_ui::ShowTeam(*info, *team);
}

void UIReadyPvPTeamInfo::DrawEnemy()
{
    if (!_enemyData)
        return;
    DrawEnemyCard(pvp_arena::Single::EnemyPower(*_enemyData));
    const auto team = _enemyData->MainTeam();
    // Called before the team check, so an opponent without a leader still gets the portrait hidden
    // and the skill shown as unavailable.
    DrawLeader(pvp_ready::EnemyLeader(*_enemyData));
    if (!team)
        return;
    // The formation's name and description come from the built battle team, because the stored
    // record is read here just for an ID and a level.
    if (const auto battleTeam = pvp_ready::EnemyTeam(*_enemyData); battleTeam && battleTeam->Formation)
    {
        kit::SetText(FormationSkillName, battleTeam->Formation->Name());
        kit::SetText(FormationSkill, battleTeam->Formation->Information());
    }
    if (auto* info = TeamInfo.Get())
    {
        // Slots are filled from the stored record itself, with LeaderID telling which member
        // leads.
        pvp_ui::FillTeamSlots(*info, team->Valkyries, team->LeaderID);
        info->SetFormationInfo(team->FormationID, team->FormationLevel);
    }
}
