#pragma once
// Part of the next and previous buttons of the heroine info window.

#include <memory>

#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;

/// Keeps the heroine; what an illustration mode would show is not settled, so a click does
/// nothing.
class UICharacterInfo_Button_IllustMode : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
};
