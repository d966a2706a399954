#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Character_Valkyrie;
class Data_Equipment;
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// On the equipment tab: selects the heroine's first piece whenever a heroine arrives, and
/// shows the selected piece's own name, without its enchantments.
class UICharacterInfo_Equipment_first : public UIBase
{
public:
    engine::Ref<engine::ui::Text> EquipmentName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrie;
    std::shared_ptr<Data_Equipment> _equipment;
};
