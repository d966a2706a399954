#pragma once

#include <cstdint>
#include <map>

#include "engine/Ref.h"
#include "heroine/EnchantChoice.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// The popup's window: the piece's icon and name, the picked row and the chosen scrolls; it
/// sends the request on Event_CharacterInfo_Equipment_Click_Enchant and starts the result
/// popup "UIEnhanceDirection" when the reply's result comes.
class UICharacterInfo_Equipment_Enchant_Window : public UIBase
{
public:
    static constexpr const char* ResultPopupName = "UIEnhanceDirection";

    engine::Ref<engine::ui::Image> EquipmentIcon;
    engine::Ref<engine::ui::Text> EquipmentName;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::map<int32_t, int32_t>& AddCount() const { return _choice.counts; }

protected:
    void AddMessageListener() override;

private:
    void Send();

    EnchantChoice _choice;
};
