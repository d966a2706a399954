#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Data_Equipment;

/// On the equipment tab: opens the enhancement popup on the heroine and the selected piece
/// (slot 0 until a piece is selected).
class UICharacterInfo_Equipment_Button_Enhance1 : public UIButtonBase
{
public:
    static constexpr const char* PopupName = "UICharacterInfo_MainEquipment";

    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<Data_Equipment> _equipment;
};
