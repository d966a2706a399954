/*
 * Turns a button's kind into its message by using the enum value as a table index, so both must
 * keep the same order: Max is 3 and picks the fourth entry.
 */
#include "guild/UIGuild_RaidTicket_ButtonType.h"

void UIGuild_RaidTicket_ButtonType::OnClickImpl()
{
    static constexpr MessageID messages[] = {
        MessageID::Event_Call_RaidTicketTrade_Min,  MessageID::Event_Call_RaidTicketTrade_Minus,
        MessageID::Event_Call_RaidTicketTrade_Plus, MessageID::Event_Call_RaidTicketTrade_Max,
        MessageID::Event_Call_RaidTicketTrade_NumberPad, MessageID::Event_Call_RaidTicketTrade_Trade,
    };
    const auto kind = static_cast<size_t>(ButtonType);
    // A kind beyond the table sends nothing.
    if (kind < std::size(messages))
        SendMessage(messages[kind]);
}
