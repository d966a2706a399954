/*
 * Declares the fight variant of the slot button, supplying the reply, click message and analytics
 * name its base asks for.
 */
#pragma once

#include <memory>

#include "net/PacketID.h"
#include "pvp/UIPvPOpponents.h"

class UIPvPEnemySlot_Button_FightButton : public UIPvPEnemySlot_Button
{
public:
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    Network::PacketID OwnReply() const override;
    MessageID ClickMessage() const override;
    const char* AnalyticsName() const override { return "Fight"; }
};
