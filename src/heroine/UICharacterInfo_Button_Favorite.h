#pragma once
// The favourite toggle of the heroine info window.

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;

/// Stores the heroine's favourite flag per user: 1 when it was anything but 1, else 0. The
/// heroine list reads the same key.
class UICharacterInfo_Button_Favorite : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Redraw();

    std::shared_ptr<Data_Character_Valkyrie> _currentValkyrie;
    std::string _savekey;
};
