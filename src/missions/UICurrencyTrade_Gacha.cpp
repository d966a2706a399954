/*
 * Sets up the shared conversion trade with the summon packet's ID and text key.
 */
#include "missions/UICurrencyTrade_Gacha.h"
#include "net/PacketID.h"

namespace
{

using Network::PacketID;

} // namespace

UICurrencyTrade_Gacha::UICurrencyTrade_Gacha()
    : UICurrencyTrade_Conversion(static_cast<int32_t>(PacketID::Gacha), "ui_popup_lackdia_gacha")
{
}
