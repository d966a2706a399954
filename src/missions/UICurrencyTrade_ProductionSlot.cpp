/*
 * Sets up the shared conversion trade with the slot unlock's packet ID and text key, adding no
 * behaviour of its own.
 */
#include "missions/UICurrencyTrade_ProductionSlot.h"
#include "net/PacketID.h"

namespace
{

using Network::PacketID;

} // namespace

UICurrencyTrade_ProductionSlot::UICurrencyTrade_ProductionSlot()
    : UICurrencyTrade_Conversion(static_cast<int32_t>(PacketID::ResearchHeroSlotUnlock),
                                 "ui_popup_lackdia_productionSlotBuy")
{
}
