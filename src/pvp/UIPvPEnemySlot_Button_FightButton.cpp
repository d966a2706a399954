/*
 * Binds the shared slot button to fights: its cover follows the battle-complete reply, and its
 * click sends the fight message.
 */
#include "pvp/UIPvPEnemySlot_Button_FightButton.h"

#include "model/Data_User.h"

namespace
{

using Packet = Network::PacketID;

} // namespace

void UIPvPEnemySlot_Button_FightButton::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    // Model updates redraw the cover too.
    _userData = std::move(userData);
    UpdateDisable();
}

Network::PacketID UIPvPEnemySlot_Button_FightButton::OwnReply() const
{
    return Packet::ArenaBattleComplete;
}

MessageID UIPvPEnemySlot_Button_FightButton::ClickMessage() const
{
    return MessageID::Event_PvP_Click_Fight;
}
