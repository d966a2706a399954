/*
 * Keeps the slot buttons in step with the player's living units and turns a tap into a target for
 * the waiting card. Ally messages fill and empty _slotCharacterDic, the show message stores the
 * card in _cardData, and OnClickSlot brings the two together.
 */
#include "battle/cards/info/UIBattleTargetSelection.h"

#include "battle/BattleCharacter.h"
#include "resources/ResourceLoad.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "ui/UISprite.h"

namespace
{

// Gives null for an index outside the list, such as 4 in a list of four, so callers simply skip a
// slot that has no button or image.
template <typename T> T* At(const std::vector<engine::Ref<T>>& list, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].Get() : nullptr;
}

} // namespace

void UIBattleTargetSelection::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (engine::GameObject* window = Window.Get())
        window->SetActive(false);
    for (const auto& slot : Slot)
        if (engine::GameObject* button = slot.Get())
            button->SetActive(false);
}

void UIBattleTargetSelection::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_CreatedAlly);
    AddListener(MessageID::Event_Battle_DeadAlly);
    AddListener(MessageID::Call_Battle_ShowTargetSelection);
}

void UIBattleTargetSelection::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Battle_CreatedAlly:
        AddAlly(BattleCharacter::FromPayload(data));
        break;
    case MessageID::Event_Battle_DeadAlly:
        RemoveAlly(BattleCharacter::FromPayload(data));
        break;
    case MessageID::Call_Battle_ShowTargetSelection:
        // A payload without a card neither opens the window nor replaces the card already stored.
        if (auto card = data.As<Data_Card>())
        {
            _cardData = std::move(card);
            if (engine::GameObject* window = Window.Get())
                window->SetActive(true);
        }
        break;
    default:
        break;
    }
}

void UIBattleTargetSelection::AddAlly(BattleCharacter* unit)
{
    if (unit == nullptr)
        return;
    const int32_t index = unit->SlotIndex;
    if (engine::GameObject* button = At(Slot, index))
        button->SetActive(true);
    // A missing image or model costs only the portrait; the unit is still entered below and can be
    // picked.
    if (engine::ui::Image* portrait = At(SlotImageList, index); portrait != nullptr && unit->Data())
    {
        const auto key = unit->Data()->ResourceKey();
        ui_sprite::Apply(*portrait, key ? ResourceLoad::GetCharacterPotraitImage(*key, unit->Data()->Skin) : nullptr);
    }
    // Assigning replaces whoever was entered for this slot before.
    _slotCharacterDic[index] = engine::Ref<BattleCharacter>(unit);
}

void UIBattleTargetSelection::RemoveAlly(BattleCharacter* unit)
{
    if (unit == nullptr)
        return;
    const int32_t index = unit->SlotIndex;
    if (engine::GameObject* button = At(Slot, index))
        button->SetActive(false);
    // Erasing matters besides hiding the button: a click that still reaches this slot then finds
    // no heroine.
    _slotCharacterDic.erase(index);
}

void UIBattleTargetSelection::OnClickSlot(int32_t slot)
{
    if (engine::GameObject* window = Window.Get())
        window->SetActive(false);
    const auto it = _slotCharacterDic.find(slot);
    // Null either because the slot has no entry or because the entered unit no longer exists; both
    // count as picking nobody.
    BattleCharacter* heroine = it != _slotCharacterDic.end() ? it->second.Get() : nullptr;
    if (heroine != nullptr && _cardData)
    {
        // Set before the event goes out, since the event carries this same card and its listeners
        // may read the target.
        _cardData->TargetCharacter = engine::Ref<BattleCharacter>(heroine);
        SendMessage(MessageID::Event_Battle_TargetSelection, engine::Payload(_cardData));
    }
    // Sent with or without a pick, and after the selection event when there is one.
    SendMessage(MessageID::Event_Battle_TargetSelectionClose);
}

// Leaves the card's target as it was and sends no selection event.
void UIBattleTargetSelection::OnClickClose()
{
    if (engine::GameObject* window = Window.Get())
        window->SetActive(false);
    SendMessage(MessageID::Event_Battle_TargetSelectionClose);
}
