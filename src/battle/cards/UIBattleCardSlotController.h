#pragma once
// The shared logic of a side's action slot bar.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleCharacter;
class Data_Card;
namespace engine
{
class GameObject;
}

/// One side's row of action slots. The hand announces each chosen card, move and blank; when
/// no slot is left the bar posts `Event_Battle_SeletAllSkillCards_Ready` at once and the
/// cards in slot order 0.5 game seconds later, for the side's battle team to play. The slot
/// count is counted from the side's living units when the side's turn begins.
class UIBattleCardSlotController : public MessageListener
{
public:
    static constexpr int32_t MaxSlotCount = 8;
    static constexpr float SelectAllDelay = 0.5f;

    engine::Ref<engine::GameObject> InputBlock;
    engine::Ref<engine::GameObject> Window;

    /// What the bar does when created, once the template has set its parts: the window hides.
    virtual void Init();

    virtual void CheckSlotFullAndAction(bool forceCheck);
    virtual void UpdateSlotCountImpl() {}
    virtual int32_t GetEmptySlotIndex() const { return -1; }

    void UpdateSlotCount();
    void SetEnableInputBlock(bool enable, bool force);

    int32_t GroupID() const { return _groupID; }
    int32_t MaxSlotCountNow() const { return _maxSlotCount; }
    bool Enabled() const { return _enabled; }
    bool TurnPlay() const { return _turnPlay; }
    bool InputBlockShown() const { return _inputBlockShown; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void AddCharacter(BattleCharacter* unit);
    void RemoveCharacter(BattleCharacter* unit);
    /// Delivers the ready message at once and, 0.5 game seconds later, posts the cards the
    /// slots hold then (`SelectionCards`).
    void PostSelection();
    /// The cards to hand over, in slot order.
    virtual std::vector<std::shared_ptr<Data_Card>> SelectionCards() const { return {}; }

    bool _slotAction = false;
    int32_t _groupID = 0;
    int32_t _maxSlotCount = 0;
    bool _enabled = false;
    bool _autoPlay = false;
    bool _turnPlay = false;
    std::vector<engine::Ref<BattleCharacter>> _characters;
    bool _inputBlockShown = false;
};
