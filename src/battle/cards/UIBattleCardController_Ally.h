#pragma once
// The player's hand.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/cards/UIBattleCardController.h"

/// The hand of the player's side (group 2): face up and draggable. It saves the hand when a
/// team turn begins so that a reset can give it back, deals again on a redeal, binds the AI
/// graph of the player's AI mode setting, asks for the next team turn after each deal
/// outside a turn, and runs the tutorial battle's scripted deals.
class UIBattleCardController_Ally : public UIBattleCardController
{
public:
    static constexpr float CardSpace = 90.0f;

    engine::Ref<engine::GameObject> EnemyTurnNotice;

    const std::vector<std::shared_ptr<Data_Card>>& SaveCardList() const { return _saveCardList; }
    int32_t BeginCardCount() const { return _beginCardCount; }

    /// The AI graph of an `InGame_AI` value: 0 attack, 1 defense, 2 balance; none otherwise.
    static const char* AIMacroFileName(int32_t aiMode);

    void CreateFristCardImpl() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void SetEnableAutoPlayImpl(bool enable) override;

private:
    void BindAIMacro();
    void BeginOwnTurn();
    void SaveHand();
    void CopySavedLocks();
    void ResetSelection();
    void ReceiveCardAgain();
    /// Queues the scripted cards (unit by character model id, index among its active skills)
    /// and starts the scripted deal cycle.
    void StartTutorialDeal(const std::vector<std::pair<int32_t, size_t>>& script);

    std::vector<std::shared_ptr<Data_Card>> _saveCardList;
    /// The hand card each saved card was copied from, by index: locks are copied from the
    /// very card, wherever it stands now.
    std::vector<std::shared_ptr<Data_Card>> _saveCardSources;
    int32_t _beginCardCount = 0;
};
