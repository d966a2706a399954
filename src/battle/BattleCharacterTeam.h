#pragma once
// One side of a battle: its units, its card play and, for the player, the finish.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleCharacter.h"
#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class BattleCardHand;
class Data_Card;
class Data_Team_Enemy;
class Data_Team_Monster;
class Data_Team_Valkyrie;

/// A side's team: its units under `TeamRoot` with their home spots, and the side's team turn.
/// When the card hand hands over the ordered cards the team plays them one at a time: each
/// card 0.25 game seconds after the previous card's turn closed (`Event_Battle_EndTurn`), a
/// dead unit's card at once without a skill. It also moves its units for skills, plays the
/// revival run-in and, on the player's side, the finish of a decided battle.
///
/// At most one card is in flight: the head card is removed when its messages are posted, and
/// `Event_Battle_EndTurn` is ignored unless the team is acting.
class BattleCharacterTeam : public MessageListener
{
public:
    static constexpr float RevivalRelativePosX = -6.0f;
    static constexpr float RevivalDuration = 1.0f;
    static constexpr float FinishDirectionDelay = 2.5f; // real seconds
    static constexpr float CardDelay = 0.25f;           // game seconds before each living unit's card
    static constexpr float TeamTurnEndDelay = 0.5f;     // game seconds from the action's end to the turn's

    engine::Ref<engine::GameObject> TeamRoot;
    BattleCardHand* CardController = nullptr; // the side's hand; lives as long as the battle scene

    int32_t GroupID() const { return _groupID; }
    bool IsTurn() const { return _turn; }
    bool IsGamePlay() const { return _gamePlay; }
    /// The team's units in order of arrival.
    std::vector<BattleCharacter*> TeamCharacters() const;
    std::vector<std::shared_ptr<Data_Card>> SelectionCards() const { return _selectionCardList; }
    /// The home spot of a slot, if any.
    std::optional<engine::Vector3> HomePosition(int32_t slotIndex) const;

    void ActionTeam();
    void EndTeam();
    void CheckTarget(Data_Card& card);
    virtual void UseRemainingCard() {}
    void AddCharacter(BattleCharacter* character);
    void PlayRevivalValkyrieAction(BattleCharacter* character);
    void PlayRevivalMonsterAction(BattleCharacter* character);
    void PlayFinishAction(bool win);
    void ShowStats() {}

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

    void ChangeStateAll(BattleCharacter::State state);
    /// Removes the unit from the team.
    void RemoveCharacter(const BattleCharacter* character);
    /// Home spots from where the units stand now, all to Stand.
    void StoreHomeSpots();
    /// Living units back to Stand at the end of the team's own turn.
    void StandLivingUnits();
    void SetTeamRootActive(bool active);
    /// The cards' messages after the card wait, built as for every played card.
    void PostSkill(const std::shared_ptr<Data_Card>& card);
    /// Posts after the card wait: Event_Battle_UseCard, then the skill or, for a unit unable
    /// to act, its turn's end.
    static engine::Routine PlayCardLater(engine::Ref<BattleCharacterTeam> self, std::shared_ptr<Data_Card> card,
                                         bool remaining);

    int32_t _groupID = 0;
    int32_t _enemyGroupIDFlag = 0;
    std::vector<engine::Ref<BattleCharacter>> _teamCharacterList;
    std::vector<std::shared_ptr<Data_Card>> _selectionCardList;
    std::map<int32_t, engine::Vector3> _characterPosList;
    bool _gamePlay = true;
    bool _turn = false;
    bool _allDeadMonster = false;
    bool _allDeadEnemy = false;
    bool _allDeadAlly = false;
    engine::Ref<BattleCharacter> _targetCharacter;
    bool _provocationMode = false;
    std::shared_ptr<Data_Team_Valkyrie> _allyTeamData;
    std::shared_ptr<Data_Team_Monster> _monsterTeamData;
    std::shared_ptr<Data_Team_Enemy> _enemyTeamData;
    bool _lastPhase = false;
    bool _finishAction = false;
    bool _autoPlay = false;
    std::map<int32_t, engine::Vector3> _lastDeadPosList;

private:
    void OnSelectAllSkillCards(const engine::Payload& data);
    void OnEndTurn();
    void OnUnitDead(BattleCharacter* unit);
    void OnMove(MessageID msgID, const engine::Payload& data);
    void OnReady(MessageID msgID, const engine::Payload& data);
    static engine::Routine FinishLater(engine::Ref<BattleCharacterTeam> self);
};
