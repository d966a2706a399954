#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "heroine/EnchantChoice.h"
#include "heroine/EnchantRules.h"
#include "ui/UIListVertical.h"

class Data_Equipment;

/// The enchantments of one enchant type that fit the piece, built once on
/// Call_CharacterInfo_Equipment_SetEnchantWindow; it follows the picked row and, after a
/// successful result has been shown, marks it applied in place of the type's other rows.
class UICharacterInfo_Equipment_Enchant_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 243.8f;
    static constexpr float SlotStart_Y = -30.6f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 50.0f;
    static constexpr int ListLine = 1;

    int32_t EnchantType = 1;
    engine::Ref<engine::GameObject> EmptyNotice;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<std::shared_ptr<enchant_rules::Info>>& SlotInfos() const { return _slotInfos; }

protected:
    void AddMessageListener() override;

private:
    void Build(const Data_Equipment& equipment);
    void Redraw();

    EnchantChoice _choice;
    std::vector<std::shared_ptr<enchant_rules::Info>> _slotInfos;
};
