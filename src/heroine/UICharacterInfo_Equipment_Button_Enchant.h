#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Equipment;

/// On the equipment tab: opens the enchantment popup on the selected piece while enchanting
/// is open; while it is closed its `Disable` marker shows and a click toasts the lock text.
class UICharacterInfo_Equipment_Button_Enchant : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "UICharacterInfo_Equipment_Enchant";

    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    bool IsOpen() const { return _enable; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Equipment> _equipment;
    bool _enable = false;
};
