/*
 * Draws one side's first-strike block of the 3v3 panel from the pair of sides it keeps. The
 * comparison is made from the player's view, and UIType then decides whose result and power are
 * shown. A GroupArenaTeams reply redraws from the stored pair without replacing it.
 */
#include "pvp/UIReadyPvP3vs3FirstAttack.h"

#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIReadyPvP3vs3.h"
#include "pvp/UIReadyPvPParts.h"
#include "team/UITeamWindow.h"

using ID = MessageID;

using pvp_ready_parts::ReadySet;

namespace
{

using Packet = Network::PacketID;

} // namespace

void UIReadyPvP3vs3FirstAttack::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Read before any redraw, so each draw passes the starting size and not one changed by an
    // earlier draw.
    if (const auto* text = TeamPower.Get())
        _oriFontSize = text->FontSize();
}

void UIReadyPvP3vs3FirstAttack::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PvP3vs3_Ready_SetPvPData);
    AddListener(ID::Response_Net_Packet);
}

void UIReadyPvP3vs3FirstAttack::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_PvP3vs3_Ready_SetPvPData)
    {
        if (const auto set = ReadySet(data))
        {
            _allyData = set->AllyData_3vs3;
            _enemyData = set->EnemyData;
            Redraw();
        }
    }
    else if (msgID == ID::Response_Net_Packet && pvp_ui::IsReplyOf(data, {Packet::GroupArenaTeams}))
        Redraw();
}

void UIReadyPvP3vs3FirstAttack::Redraw()
{
    if (!_allyData || !_enemyData)
        return;
    const bool allyFirst = pvp3_ready::AllyFirst(_allyData.get(), _enemyData.get());
    // The two sides get opposite answers, so a tie marks just one: 500 against 500 makes UIType 0
    // first and any other value second.
    const bool first = UIType == 0 ? allyFirst : !allyFirst;
    pvp_ui::ShowFirstStrike(AttackOrder, Portrait, TeamPower, first,
                            UIType == 0 ? _allyData->AttackTeamPower() : _enemyData->Power(), _oriFontSize, AddFontSize);
}
