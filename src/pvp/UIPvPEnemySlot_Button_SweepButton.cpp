/*
 * Binds the shared slot button to sweeps through the quick-battle reply and the sweep click
 * message.
 */
#include "pvp/UIPvPEnemySlot_Button_SweepButton.h"

namespace
{

using Packet = Network::PacketID;

} // namespace

Network::PacketID UIPvPEnemySlot_Button_SweepButton::OwnReply() const
{
    return Packet::ArenaBattleQuick;
}

MessageID UIPvPEnemySlot_Button_SweepButton::ClickMessage() const
{
    return MessageID::Event_PvP_Click_Sweep;
}
