/*
 * Sets up the shared conversion trade with the formation upgrade's packet ID and text key, adding
 * no behaviour of its own.
 */
#include "missions/UICurrencyTrade_FormationExp.h"
#include "net/PacketID.h"

namespace
{

using Network::PacketID;

} // namespace

UICurrencyTrade_FormationExp::UICurrencyTrade_FormationExp()
    : UICurrencyTrade_Conversion(static_cast<int32_t>(PacketID::FormationExpUpgrade),
                                 "ui_popup_lackdia_formationExpUp")
{
}
