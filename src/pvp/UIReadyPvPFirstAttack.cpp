/*
 * Shows whether one side strikes first in the 1v1 ready panel, together with that side's power.
 * The opening message supplies both records and a reply about the arena teams triggers another
 * draw; both paths end in Redraw, which does nothing until the two records are present.
 */
#include "pvp/UIReadyPvPFirstAttack.h"

#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIReadyPvP.h"
#include "pvp/UIReadyPvPParts.h"

using ID = MessageID;

using pvp_ready_parts::ReadySet;

namespace
{

using Packet = Network::PacketID;

} // namespace

void UIReadyPvPFirstAttack::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The starting font size is kept once, so that repeated redraws work from it and do not add
    // AddFontSize to an already enlarged text.
    if (const auto* text = TeamPower.Get())
        _oriFontSize = text->FontSize();
}

void UIReadyPvPFirstAttack::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_ReadyPvP_SetPvPData);
    AddListener(ID::Response_Net_Packet);
}

void UIReadyPvPFirstAttack::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_ReadyPvP_SetPvPData)
    {
        if (const auto set = ReadySet(data))
        {
            _allyData = set->AllyData;
            _enemyData = set->EnemyData;
            Redraw();
        }
    }
    else if (msgID == ID::Response_Net_Packet && pvp_ui::IsReplyOf(data, {Packet::ArenaTeams}))
        Redraw();
}

void UIReadyPvPFirstAttack::Redraw()
{
    if (!_allyData || !_enemyData)
        return;
    const bool allyFirst = pvp_ready::AllyFirst(_allyData.get(), _enemyData.get());
    // UIType 0 is the player's block and any other value the opponent's. The second is the
    // negation of the first, so the two blocks cannot both claim the first strike.
    const bool first = UIType == 0 ? allyFirst : !allyFirst;
    const auto team = _enemyData->MainTeam();
    // A side without a team shows a power of 0.
    const int32_t power = UIType == 0 ? (_allyData->AttackTeam ? _allyData->AttackTeam->Power() : 0)
                                      : (team ? team->Power : 0);
    pvp_ui::ShowFirstStrike(AttackOrder, Portrait, TeamPower, first, power, _oriFontSize, AddFontSize);
}
