#pragma once
// The monsters' hand.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "battle/cards/UIBattleCardController.h"

/// The monsters' hand (group 8): face down, without animations, refilled by a limited
/// allowance per issue, choosing its cards right after each deal, and playing each phase on
/// the AI graph the phase names. A living boss raises a limit or allowance of 2 or less to 3.
class UIBattleCardController_Monster : public UIBattleCardController
{
public:
    static constexpr int32_t BossMinCardCount = 3;
    static constexpr float CardSpace = 70.0f;

    bool BossEnable() const { return _bossEnable; }
    void CreateFristCardImpl() override;
    bool IssueCards(bool force, CallBack endCallBack) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void UpdateCardCountImpl() override;

private:
    /// Queues the scripted cards (unit by its place in the unit list, index among its active
    /// skills, rank) and starts the scripted deal cycle.
    void StartTutorialDeal(const std::vector<std::pair<size_t, size_t>>& script, int32_t firstRank);

    bool _checkfirstCardIssue = false;
    bool _bossEnable = false;
    int32_t _currentPhaseNumber = 0;
};
