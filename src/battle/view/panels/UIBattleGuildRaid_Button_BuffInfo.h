#pragma once

#include "battle/view/panels/UIBattleModeButton.h"

/// Opens the guild raid's buff list; shown only in a guild raid stage.
class UIBattleGuildRaid_Button_BuffInfo : public UIBattleModeButton
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnAvailableClick() override;
};
