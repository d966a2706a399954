#pragma once
// The monsters' action slots: a plain list of chosen cards, shown as backs over the monsters.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/UIBattleCardSlotController.h"

class UIBattleCardSlotGroup_Monster;

/// The monster side (group 8) chooses right after its deal; its slots are the entries of the
/// list, a null entry for a move, a blank or a card taken away. The list goes to the monster
/// team as soon as the monster turn begins.
class UIBattleCardSlotController_Monster : public UIBattleCardSlotController
{
public:
    using CardList = std::vector<std::shared_ptr<Data_Card>>;

    /// The per-monster card group template; a bare group when unset.
    std::string MonsterSlotGroupObject;

    int32_t GetEmptySlotIndex() const override;
    void CheckSlotFullAndAction(bool forceCheck) override;
    void AddCard(std::shared_ptr<Data_Card> card);
    void RemoveCard(const std::shared_ptr<Data_Card>& card);
    void RemoveCard(int32_t index);

    const CardList& SelectionCardList() const { return *_selectionCardList; }
    const std::vector<engine::Ref<UIBattleCardSlotGroup_Monster>>& MonsterSlotGroups() const
    {
        return _monsterSlotGroups;
    }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    bool IsOwnCard(const std::shared_ptr<Data_Card>& card) const;

    std::vector<engine::Ref<UIBattleCardSlotGroup_Monster>> _monsterSlotGroups;
    std::shared_ptr<CardList> _selectionCardList = std::make_shared<CardList>();
};
