#pragma once
// One action slot of the player's (or the PvP opponent's) bar.

#include <cstdint>
#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/Input.h"
#include "engine/Ref.h"

class Data_Card;
class UISkillCard;
namespace engine
{
class GameObject;
}

/// A slot is empty, holds a card (a display-only card widget), a move mark or a blank mark;
/// only the empty state takes a card. A tap on an empty or blank slot asks for the blank mark
/// on or off; a 0.2 s hold on a filled slot opens the card info (game time, so not while
/// paused).
class UIBattleCardSlot_Valkyrie : public MessageListener, public engine::PointerHandler
{
public:
    static constexpr float CardInfoShowDelay = 0.2f;

    int32_t Slot = 0;
    engine::Ref<engine::GameObject> Card;
    engine::Ref<engine::GameObject> Move;
    engine::Ref<engine::GameObject> Unselection;
    engine::Ref<engine::GameObject> SkillCardParent;
    /// The card widget template; a bare card widget when empty or unknown.
    std::string SkillCardObject;

    bool Empty() const { return _empty; }
    const std::shared_ptr<Data_Card>& CardData() const { return _cardData; }
    UISkillCard* CardUI() const { return _cardUI.Get(); }
    bool UnselectionShown() const { return _unselection; }
    bool MoveShown() const { return _move; }

    void SetGroupID(int32_t groupID) { _groupID = groupID; }
    void Reset();
    void SetCard(std::shared_ptr<Data_Card> card);
    void SetMove();
    void SetUnselection(bool on);
    void SetSlotEanble(bool enable) { _slotEnable = enable; }

    void OnClick();
    void OnPress();
    void OnRelease();
    bool OnPointerClick(const engine::PointerEvent&) override
    {
        OnClick();
        return true;
    }
    bool OnPointerDown(const engine::PointerEvent&) override
    {
        OnPress();
        return true;
    }
    bool OnPointerUp(const engine::PointerEvent&) override
    {
        OnRelease();
        return true;
    }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::GameObject& ReadyFx();

    bool _empty = true;
    bool _move = false;
    bool _unselection = false;
    std::shared_ptr<Data_Card> _cardData;
    engine::Ref<UISkillCard> _cardUI;
    bool _slotEnable = true;
    int32_t _groupID = 0;
    bool _cardInfoShowCheck = false;
    float _cardInfoShowCheckSecond = 0.0f;
    engine::Ref<engine::GameObject> _readyFx;
};
