#pragma once
// The operations of the card AI graphs: choosing targets and cards and answering a slot.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/cards/graph/BoltMacro_Data_Card.h"
#include "battle/cards/graph/BoltMacro_Data_Target.h"
#include "battle/cards/graph/Type_SkillEditor.h"
#include "core/MessageListener.h"
#include "core/Type_Skill.h"
#include "engine/Ref.h"

class BattleCharacter;
class BattleCharacterController;
class Data_Card;
class Data_Team_Enemy;
class Data_Team_Valkyrie;
class AICardHand;
class UISkillCard;

/// On every card AI graph object. The hand asks for one slot with `RequestFillSlot`; the graph
/// hears "Play_FillCardSlots", chooses with `GetTarget` and `GetSkillCard`, and answers once
/// with `FillSlot_Card` or `FillSlot_MoveOrBlank`. Graphs are downloaded data: a request the
/// graph leaves unanswered for `WatchdogSeconds` of game time (its flows waiting on an event
/// nobody raises, or looping on waits) ends the graph's flows and is answered blank, with one
/// error line naming the graph and the flow.
class BoltMacro_Func_AI : public MessageListener
{
public:
    enum class SlotType : int32_t
    {
        SkillCard = 0,
        Move = 1,
        Blank = 2,
    };
    /// Game seconds a slot request may wait for the graph's answer.
    static constexpr double WatchdogSeconds = 10.0;

    using SetSlotDelegate =
        std::function<void(SlotType slotType, int32_t slot, BattleCharacter* target, UISkillCard* card)>;

    /// The criteria of one target choice, and the card chosen with them. The card is kept as
    /// its data, which outlives the widget the hand destroys when the card is played.
    struct SelectionTargetInfo
    {
        Type_AIMacro_Target TargetType = Type_AIMacro_Target::Each;
        Type_AIMacro_Condition TargetCondition = Type_AIMacro_Condition::HPRate;
        int32_t ConditionValue = 0;
        Type_AIMacro_TargetSelection TargetSelection = Type_AIMacro_TargetSelection::Random;
        bool Snake = false;
        bool Freezing = false;
        std::shared_ptr<Data_Card> SelectedSkillCard;

        SelectionTargetInfo Copy() const { return *this; }
    };

    struct AggroInfo
    {
        BattleCharacter* Character = nullptr;
        int32_t Aggro = 0;
    };

    // Called by the hand.
    void Set(int32_t groupID, int32_t enemyGroupID, BattleCharacterController* characterController,
             AICardHand* cardController, std::shared_ptr<Data_Team_Valkyrie> allyTeam,
             std::shared_ptr<Data_Team_Enemy> enemyTeam);
    void RequestFillSlot(int32_t slot, SetSlotDelegate callBack);
    /// Chooses again, with the criteria it was chosen with, a target for a card chosen
    /// earlier; none for a card this AI did not choose.
    BoltMacro_Data_Target::Ptr GetTarget(const Data_Card& cardData);

    // Called by the graph.
    BoltMacro_Data_Target::Ptr GetTarget(Type_AIMacro_Target targetType,
                                         Type_AIMacro_Condition targetCondition, int32_t conditionValue,
                                         Type_AIMacro_TargetSelection targetSelection, bool snake,
                                         bool freezing);
    std::shared_ptr<BoltMacro_Data_Card>
    GetSkillCard(BoltMacro_Data_Target::Ptr target, Type_AIMacro_SkillCondition skillCondition1,
                 Type_AIMacro_SkillCondition skillCondition2, Type_AIMacro_SkillCondition skillCondition3,
                 Type_AIMacro_SkillCondition skillCondition4, Type_AIMacro_SkillCondition skillCondition5);
    void FillSlot_Card(BoltMacro_Data_Target::Ptr target, std::shared_ptr<BoltMacro_Data_Card> card);
    void FillSlot_MoveOrBlank();

    /// The aggro draw: the first entry at which the running aggro total reaches `r`.
    static BattleCharacter* PickByAggro(const std::vector<AggroInfo>& table, int32_t r);

    int32_t CurrentSlot() const { return _currentSlot; }
    const std::map<BattleCharacter*, int32_t>& AttackReadyEnemys() const { return _attackReadyEnemys; }
    const std::vector<SelectionTargetInfo>& AISelectionTargetInfo() const { return _aiSelectionTargetInfo; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    BoltMacro_Data_Target::Ptr SelectionTarget(const std::vector<BattleCharacter*>& list,
                                               Type_AIMacro_TargetSelection selection) const;
    void Answer(SlotType slotType, BattleCharacter* target, UISkillCard* card);

    int32_t _groupID = 0;
    int32_t _enemyGroupIDFlag = 0;
    int32_t _currentSlot = -1;
    uint64_t _request = 0;                                     // counts the slot requests
    double _requestSince = 0.0;                                // game time of the pending request
    BattleCharacterController* _characterController = nullptr; // lives as long as the battle scene
    // The hand that asked, while its component lives.
    AICardHand* Hand() const { return _cardControllerLife ? _cardController : nullptr; }
    AICardHand* _cardController = nullptr;
    engine::Ref<engine::Component> _cardControllerLife;
    SetSlotDelegate _callBack;
    std::shared_ptr<Data_Team_Valkyrie> _allyTeam;
    std::shared_ptr<Data_Team_Enemy> _enemyTeam;
    SelectionTargetInfo _currentSelectionTargetInfo;
    // Keyed by the unit for counting only; entries of dead units leave.
    std::map<BattleCharacter*, int32_t> _attackReadyEnemys;
    std::vector<SelectionTargetInfo> _aiSelectionTargetInfo;
};
