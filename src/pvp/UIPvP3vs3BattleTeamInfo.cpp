/*
 * Draws one side's name, total power and teams on the result screen. The player's panel needs two
 * inputs, the user data and the match result, which may arrive in either order; each arrival
 * stores its part and tries Redraw, which draws only once both are there. The opponent's panel
 * needs the result message alone.
 */
#include "pvp/UIPvP3vs3BattleTeamInfo.h"

#include "core/Msg_PvPBattleResultInfo.h"
#include "game/GameUtil.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "pvp/PvPWidgets.h"
#include "pvp/PvPTeamPanels.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

void UIPvP3vs3BattleTeamInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Event_PvPBattle_GameResult_Info);
}

void UIPvP3vs3BattleTeamInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_PvPBattle_GameResult_Info)
        if (const auto info = data.As<Msg_PvPBattleResultInfo>())
        {
            // Both sides are stored whatever `UIType` is; Redraw picks the one it needs.
            _pvpData = info->PvPData3vs3;
            _enemyData = info->PvPEnemyData;
            Redraw();
        }
}

void UIPvP3vs3BattleTeamInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    // The opponent's panel shows nothing of the user, so new user data redraws only the player's.
    if (UIType == 0)
        Redraw();
}

void UIPvP3vs3BattleTeamInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    SetUserData(std::move(userData));
}

void UIPvP3vs3BattleTeamInfo::Redraw()
{
    if (UIType == 0)
    {
        // Returning early leaves the panel as it was; the call that brings the other half
        // completes it.
        if (!_userData || !_pvpData)
            return;
        kit::SetText(UserName, _userData->UserName());
        kit::SetText(TeamPowerValue, GameUtil::ToPowerText(_pvpData->AttackTeamPower()));
        pvp_ui::ShowTeams(TeamInfos, TeamPowers, _pvpData->AttackTeams, pvp_ui::MissingTeamPower::Kept);
        return;
    }
    if (!_enemyData)
        return;
    pvp_ui::SetPlainLabel(UserName, _enemyData->Name);
    kit::SetText(TeamPowerValue, GameUtil::ToPowerText(_enemyData->Power()));
    pvp_ui::ShowTeams(TeamInfos, TeamPowers, _enemyData->Teams(), pvp_ui::MissingTeamPower::Kept);
}
