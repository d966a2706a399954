#pragma once

#include "ui/UIListVertical.h"

/// The stat change of the run: each stat of the piece at its level before the run and, below
/// the cap, at its level now. Read from a work copy of the piece, so the live piece is never
/// touched.
class UICharacterInfo_Equipment_MultResultStat : public UIListVertical
{
public:
    float SlotStart_X = 124.0f;
    float SlotStart_Y = -19.5f;
    float SlotSpace_X = 0.0f;
    float SlotSpace_Y = 32.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
