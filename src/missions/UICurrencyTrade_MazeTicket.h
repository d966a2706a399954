#pragma once

#include <cstdint>

#include "missions/UICurrencyTrade_Base.h"

/// Two maze tickets for the server setting `dungeon_ticket_cash` diamonds.
class UICurrencyTrade_MazeTicket : public UICurrencyTrade_Base
{
public:
    static constexpr int32_t TicketCount = 2;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void SetUIImpl() override;
};
