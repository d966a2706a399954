/*
 * A tab base that listens for heroine messages and shares the last heroine heard; Valkyrie() gives
 * null until one has arrived.
 */
#pragma once

#include <memory>

#include "ui/UIBase.h"

class Data_Character_Valkyrie;

/// Keeps the heroine of the tab.
class UICharacterInfo_Skill : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<Data_Character_Valkyrie>& Valkyrie() const { return _valkyrie; }

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};
