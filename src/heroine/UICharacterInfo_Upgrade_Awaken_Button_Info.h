#pragma once

#include <memory>

#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;

/// Opens the awakening information popup for the heroine shown.
class UICharacterInfo_Upgrade_Awaken_Button_Info : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};
