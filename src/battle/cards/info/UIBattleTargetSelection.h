#pragma once
// The popup that aims a card at one of the player's heroines.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleCharacter;
class Data_Card;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
}
} // namespace engine

/// One button per formation slot index of the player's team, shown while a living heroine
/// stands there. A hand card whose skill needs a chosen target opens the popup; a tapped slot
/// with a heroine sets her as the card's target and announces the choice, so the hand's card
/// widget chooses the card; any tap on a slot or on the close button closes the popup and tells
/// the slot bars to show again. Closing without a heroine leaves the card in the hand.
class UIBattleTargetSelection : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Window;
    std::vector<engine::Ref<engine::GameObject>> Slot;
    std::vector<engine::Ref<engine::ui::Image>> SlotImageList;

    /// Bound to the slot buttons, with the button's slot index.
    void OnClickSlot(int32_t slot);
    /// Bound to the close button.
    void OnClickClose();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Data_Card>& CardData() const { return _cardData; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void AddAlly(BattleCharacter* unit);
    void RemoveAlly(BattleCharacter* unit);
    void Close();

    std::map<int32_t, engine::Ref<BattleCharacter>> _slotCharacterDic;
    std::shared_ptr<Data_Card> _cardData;
};
