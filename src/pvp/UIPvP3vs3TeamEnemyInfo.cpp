/*
 * Shows the opponent's team that faces the attack team being edited. Three messages supply the
 * opponent, the team type and the team index; they are stored separately, and Redraw combines
 * them. The opponent and index messages trigger the drawing, while the type message just stores
 * its value.
 */
#include "pvp/UIPvP3vs3TeamEnemyInfo.h"

#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPEnemy.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonTeamInfo.h"

void UIPvP3vs3TeamEnemyInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    kit::Show(Window, false);
}

void UIPvP3vs3TeamEnemyInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : {MessageID::Event_PvP3vs3Team_EnemyTeamInfo, MessageID::Event_PvP3vs3Team_SelectedTeamSlot,
                         MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot})
        AddListener(id);
}

void UIPvP3vs3TeamEnemyInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvP3vs3Team_EnemyTeamInfo:
        _enemyData = data.As<Data_PvPEnemy>();
        Redraw();
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSlot:
        // To be seen at once, a new type has to arrive before the sub-slot message, which does the
        // redraw. A payload without a number counts as 0, the attack type.
        _currentTeamType = data.ValueOr<int32_t>(0);
        break;
    case MessageID::Event_PvP3vs3Team_SelectedTeamSubSlot:
        _currentTeamSlot = data.ValueOr<int32_t>(0);
        Redraw();
        break;
    default:
        break;
    }
}

void UIPvP3vs3TeamEnemyInfo::Redraw()
{
    // Closing first means a missing opponent or a defence type needs no hiding of its own.
    kit::Show(Window, false);
    if (!_enemyData || _currentTeamType != 0)
        return;
    kit::Show(Window, true);
    const auto& teams = _enemyData->Teams();
    if (_currentTeamSlot < 0 || static_cast<size_t>(_currentTeamSlot) >= teams.size() || !teams[static_cast<size_t>(_currentTeamSlot)])
        return;
    const Data_PvPEnemy::BattleTeamInfo& team = *teams[static_cast<size_t>(_currentTeamSlot)];
    if (UICommonTeamInfo* info = TeamInfo.Get())
    {
        for (size_t k = 0; k < info->InfoSlots.size(); ++k)
        {
            // Members past the end and empty entries both become null and blank their slot, so
            // none of the previous team remains.
            const auto valkyrie = k < team.Valkyries.size() ? team.Valkyries[k] : nullptr;
            if (!valkyrie)
            {
                info->SetBlank(static_cast<int>(k));
                continue;
            }
            const Data_Character_Valkyrie& v = *valkyrie;
            info->Set(static_cast<int>(k), v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth,
                      v.ResourceKey().value_or(""), v.Skin, v.ID() == team.LeaderID, 0);
        }
        pvp3vs3_rules::ShowFormation(*info, team.FormationID, team.FormationLevel);
    }
    kit::SetText(TeamPower, GameUtil::ToPowerText(team.Power));
}
