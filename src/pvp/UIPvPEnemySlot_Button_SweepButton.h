/*
 * Declares the sweep variant of the slot button, which differs from its base in three answers.
 */
#pragma once

#include "net/PacketID.h"
#include "pvp/UIPvPOpponents.h"

class UIPvPEnemySlot_Button_SweepButton : public UIPvPEnemySlot_Button
{
protected:
    Network::PacketID OwnReply() const override;
    MessageID ClickMessage() const override;
    const char* AnalyticsName() const override { return "Sweep"; }
};
