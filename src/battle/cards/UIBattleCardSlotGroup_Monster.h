#pragma once
// The backs of the cards one monster is going to play, over its head.

#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleCharacterMonster;
class Data_Card;
namespace engine
{
class GameObject;
}

/// Shows, while another side's turn runs, one card back per chosen card of its monster, and
/// follows the monster's head as drawn (after the head markers are placed).
class UIBattleCardSlotGroup_Monster : public MessageListener
{
public:
    using CardList = std::vector<std::shared_ptr<Data_Card>>;
    static constexpr float HeadOffset = 0.4f;

    /// The shown card template (carries a `UIBattleCardSlot_Monster`); bare objects when unset.
    std::string MonsterSlotObject;
    engine::Ref<engine::GameObject> LayoutTransform;

    /// The monster and the bar's list of choices, shared with the bar.
    void Set(BattleCharacterMonster* monster, std::shared_ptr<const CardList> selectionCardList);
    BattleCharacterMonster* Monster() const { return _monster.Get(); }
    void Reset();
    void Show();
    const std::vector<engine::Ref<engine::GameObject>>& Slots() const { return _slots; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void LatePrepareDraw() override;

private:
    engine::Ref<BattleCharacterMonster> _monster;
    std::shared_ptr<const CardList> _selectionCardList;
    std::vector<engine::Ref<engine::GameObject>> _slots;
};
