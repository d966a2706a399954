#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/Ref.h"
#include "heroine/EnchantRules.h"
#include "ui/UIBase.h"

struct Msg_CharacterInfoEquipmentSelectionItem;
class Table_Enchant;
namespace engine::ui
{
class Text;
} // namespace engine::ui

/// The success rate of the picked row with the chosen scrolls; it accepts a scroll only when
/// the gold held pays the row and every scroll chosen with it.
class UICharacterInfo_Equipment_EnchantInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Text> TotalRate;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();
    void Accept(const std::shared_ptr<Msg_CharacterInfoEquipmentSelectionItem>& item);

    std::shared_ptr<const Table_Enchant> _selected;
    std::map<int32_t, int32_t> _addCount;
    std::map<int32_t, float> _addRates;
};
