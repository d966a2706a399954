/*
 * Deals one side's cards by message and keeps a record of the answers. `Select` posts the side's
 * choice under `GroupID`, while use and removal messages come back through `OnMessage` into two
 * lists. Target research draws a random living unit from `Registry`, which has to be set first for
 * any target to be found.
 */
#include "battle/scripted/ScriptedCardHand.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterController.h"
#include "records/Msg_BattleSkill.h"
#include "engine/Random.h"
#include "model/Data_Card.h"

void ScriptedCardHand::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_UseCard);
    AddListener(MessageID::Event_Battle_RemoveCard);
}

void ScriptedCardHand::Select(std::vector<std::shared_ptr<Data_Card>> cards)
{
    auto selection = std::make_shared<Msg_BattleSeletAllSkillCards>();
    selection->GroupID = GroupID;
    selection->SelectionCardList = std::move(cards);
    SendMessage(MessageID::Event_Battle_SelectAllSkillCards, engine::Payload(selection));
}

engine::Ref<BattleCharacter> ScriptedCardHand::GetAITargetResearch(const Data_Card& /*card*/)
{
    ++ResearchCount;
    if (Registry == nullptr)
        return {};
    std::vector<BattleCharacter*> living;
    // A group the registry has no list for counts as an empty one. With nobody living the method
    // returns before the draw, so no random number is spent.
    for (BattleCharacter* unit : Registry->GetCharacterList(EnemyGroupID).value_or(std::vector<BattleCharacter*>{}))
        if (!unit->IsDead)
            living.push_back(unit);
    if (living.empty())
        return {};
    return living[static_cast<size_t>(engine::Random::Current().Range(0, static_cast<int32_t>(living.size())))];
}

void ScriptedCardHand::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    const auto card = data.As<Data_Card>();
    if (!card)
        return;
    if (msgID == MessageID::Event_Battle_UseCard)
        UsedCards.push_back(card);
    else if (msgID == MessageID::Event_Battle_RemoveCard)
        RemovedCards.push_back(card);
}
