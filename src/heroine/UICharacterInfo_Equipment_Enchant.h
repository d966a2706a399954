#pragma once

#include <memory>

#include "engine/Ref.h"
#include "ui/UIBase.h"

class Data_Equipment;
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// On the equipment tab: the selected piece's enchant names and, while the heroine's
/// awakening has not opened enchanting, the lock text. It tells the enchant button whether
/// enchanting is open (Event_CharacterInfo_Equipment_EnchantAppear, at once).
class UICharacterInfo_Equipment_Enchant : public UIBase
{
public:
    engine::Ref<engine::ui::Text> Prefix;
    engine::Ref<engine::ui::Text> Suffix;
    engine::Ref<engine::ui::Text> AwakenLimitInfoText;
    engine::Ref<engine::GameObject> PrefixObj;
    engine::Ref<engine::GameObject> SuffixObj;
    engine::Ref<engine::GameObject> EquipmentNameSpace;
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_Equipment> _equipment;
};
