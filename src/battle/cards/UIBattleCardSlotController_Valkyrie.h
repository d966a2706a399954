#pragma once
// The player's action slot bar (and, reduced, the PvP opponent's).

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/cards/UIBattleCardSlotController.h"

class UIBattleCardSlot_Valkyrie;

/// The player's row of slots: the first `_maxSlotCount` authored slots are active. Chosen
/// cards fill the first empty slot, a move inside the hand and a blank tap mark one; a reset
/// clears the slots and has the hand give back the hand it held when the turn began.
class UIBattleCardSlotController_Valkyrie : public UIBattleCardSlotController
{
public:
    static constexpr float SlotMoveDuration = 0.3f;

    std::vector<engine::Ref<UIBattleCardSlot_Valkyrie>> CardSlotList;
    engine::Ref<engine::GameObject> ResetButton;
    engine::Ref<engine::GameObject> NoticeText;
    engine::Ref<engine::GameObject> Notice1;
    engine::Ref<engine::GameObject> Notice2;
    engine::Ref<engine::GameObject> ReadyTransform;
    engine::Ref<engine::GameObject> PlayTransform;

    /// Every authored slot active, `Notice1` shown and `Notice2` hidden, the window hidden.
    void Init() override;

    bool IsFull() const;
    int32_t GetEmptySlotIndex() const override;
    void CheckSlotFullAndAction(bool forceCheck) override;
    void UpdateSlotCountImpl() override;
    virtual void OnClickReset();

    const std::vector<engine::Ref<UIBattleCardSlot_Valkyrie>>& ActiveSlots() const { return _cardSlotList; }
    bool ResetButtonEnable() const { return _resetButtonEnable; }
    BattleCharacter* TargetCharacter() const { return _targetCharacter.Get(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    std::vector<std::shared_ptr<Data_Card>> SelectionCards() const override;
    /// Whether a unit of this side's group: the player's bar takes heroines of its group.
    bool IsOwnCard(const std::shared_ptr<Data_Card>& card) const;
    void ResetSlots();
    /// Hides and drops the last active slots while more are active than the count.
    void DropSlotsAboveCount();
    void ShowResetButton();
    void ResetSlotHolding(const std::shared_ptr<Data_Card>& card);
    /// The player's bar plays its sounds and offers its reset button with each mark; the PvP
    /// opponent's twin does neither.
    bool _playerSide = true;
    /// The unit messages of the bar's side: created and dead units.
    MessageID _createdMessage = MessageID::Event_Battle_CreatedAlly;
    MessageID _deadMessage = MessageID::Event_Battle_DeadAlly;

    bool _noticeEnable = false;
    bool _resetButtonEnable = false;
    engine::Ref<BattleCharacter> _targetCharacter;
    std::vector<engine::Ref<UIBattleCardSlot_Valkyrie>> _cardSlotList;
};
