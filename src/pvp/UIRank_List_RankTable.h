#pragma once

#include "ui/UIListVertical.h"

/// The attack-power ranking, asked for once per opening when the tab first shows.
class UIRank_List_RankTable : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 313.0f;
    static constexpr float SlotStart_Y = -54.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 94.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnEnable() override;

private:
    bool _requested = false;
};
