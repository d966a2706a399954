#include "pvp/UIPvP3vs3BattleTeamInfo.h"

#include "core/Msg_PvPBattleResultInfo.h"
#include "game/GameUtil.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonTeamInfo.h"

using ID = MessageID;

namespace
{

template <typename T> std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, size_t index)
{
    return index < list.size() ? list[index] : nullptr;
}

} // namespace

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
            _pvpData = info->PvPData3vs3;
            _enemyData = info->PvPEnemyData;
            Redraw();
        }
}

void UIPvP3vs3BattleTeamInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (UIType == 0)
        Redraw();
}

void UIPvP3vs3BattleTeamInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (UIType == 0)
        Redraw();
}

void UIPvP3vs3BattleTeamInfo::Redraw()
{
    if (UIType == 0)
    {
        if (!_userData || !_pvpData)
            return;
        kit::SetText(UserName, _userData->UserName());
        kit::SetText(TeamPowerValue, GameUtil::ToPowerText(_pvpData->AttackTeamPower()));
        for (size_t i = 0; i < TeamInfos.size(); ++i)
        {
            const auto team = At(_pvpData->AttackTeams, i);
            UICommonTeamInfo* info = TeamInfos[i].Get();
            if (!team || info == nullptr)
                continue;
            pvp_ui::FillTeamSlots(*info, team->Valkyries(), team->LeaderID());
            // A team may stand without a formation: its icon is hidden then.
            pvp3vs3_rules::ShowFormation(*info, team->Formation ? team->Formation->ID() : 0,
                                         team->Formation ? team->Formation->Level : 0);
            if (i < TeamPowers.size())
                kit::SetText(TeamPowers[i], GameUtil::ToPowerText(team->Power()));
        }
        return;
    }
    if (!_enemyData)
        return;
    pvp_ui::SetPlainLabel(UserName, _enemyData->Name);
    kit::SetText(TeamPowerValue, GameUtil::ToPowerText(_enemyData->Power()));
    for (size_t i = 0; i < TeamInfos.size(); ++i)
    {
        const auto team = At(_enemyData->Teams(), i);
        UICommonTeamInfo* info = TeamInfos[i].Get();
        if (!team || info == nullptr)
            continue;
        pvp_ui::FillTeamSlots(*info, team->Valkyries, team->LeaderID);
        pvp3vs3_rules::ShowFormation(*info, team->FormationID, team->FormationLevel);
        if (i < TeamPowers.size())
            kit::SetText(TeamPowers[i], GameUtil::ToPowerText(team->Power));
    }
}
