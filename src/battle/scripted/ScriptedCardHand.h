#pragma once
// A card hand that deals scripted selections, for battles fought without the real cards.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleCardHand.h"
#include "core/MessageListener.h"

class BattleCharacterController;
class Data_Card;

/// Stands in for one side's card hand: `Select` posts `Event_Battle_SelectAllSkillCards` with
/// the given cards (dead units' and awaken cards included, as a real hand would leave them in
/// the slots), and the automatic target research picks a living unit of the opposing side
/// with the engine's random source. It remembers what the team told it about its cards.
class ScriptedCardHand : public MessageListener, public BattleCardHand
{
public:
    int32_t GroupID = 2;
    int32_t EnemyGroupID = 8;
    BattleCharacterController* Registry = nullptr; // lives as long as the battle scene

    /// Posts the side's ordered cards.
    void Select(std::vector<std::shared_ptr<Data_Card>> cards);
    engine::Ref<BattleCharacter> GetAITargetResearch(const Data_Card& card) override;

    int32_t ResearchCount = 0;
    std::vector<std::shared_ptr<Data_Card>> UsedCards;
    std::vector<std::shared_ptr<Data_Card>> RemovedCards;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
