#pragma once

#include <cstdint>

#include "missions/UICurrencyTrade_Base.h"

/// Buys the maze revival potion (shop row 3306) and then resets the maze run; outside battle.
class UICurrencyTrade_MazeRevivalPotion : public UICurrencyTrade_Base
{
public:
    static constexpr int32_t ShopID = 3306;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void SetUIImpl() override;
    virtual bool InBattle() const { return false; }
};
