/*
 * Keeps both sides' models from the ready set message and redraws then and on each reply of the
 * arena's team request. The redraw takes nothing from the reply; it reads the kept models again.
 */
#include "pvp/PvPReadySide.h"

#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIReadyPvPParts.h"

template <typename Arena> void PvPReadySide<Arena>::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(Arena::ReadySet);
    AddListener(MessageID::Response_Net_Packet);
}

template <typename Arena>
void PvPReadySide<Arena>::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == Arena::ReadySet)
    {
        // A payload without a ready set leaves the earlier models and the drawing as they are.
        if (const auto set = pvp_ready_parts::ReadySet(data))
        {
            _pvpData = Arena::Ally(*set);
            _enemyData = set->EnemyData;
            Redraw();
        }
    }
    else if (msgID == MessageID::Response_Net_Packet && pvp_ui::IsReplyOf(data, {Arena::TeamsReply}))
        Redraw();
}

template class PvPReadySide<pvp_arena::Single>;
template class PvPReadySide<pvp_arena::Group>;
