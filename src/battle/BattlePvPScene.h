#pragma once
// The root component of the arena battle scene.

#include <cstdint>
#include <memory>
#include <string>

#include "records/Msg_BattleStaistics.h"
#include "core/MessageListener.h"

class Data_PvP;
class Data_PvP3vs3;
class Data_PvPEnemy;
class Data_User;
class Msg_BattlePvPReady;

/// Serves the 1v1 arena battle and each round of a 3v3 match: takes the ready record, counts
/// the play seconds from the encounter to the result, and handles the first result only.
///
/// 1v1: the result window takes over. 3v3: the round's result, play time and statistics go
/// into the hand-over store, and the scene either announces the next round (the loading popup
/// answers, the scene pops and the popup loads the scene again) or, after the third round or a
/// round the player left, fills the unplayed rounds with empty statistics and shows the final
/// result window. A match always plays three rounds unless the player leaves.
class BattlePvPScene : public MessageListener
{
public:
    static constexpr size_t RoundCount = 3;

    /// Records the end of a 3v3 round: its win flag, the round info for the statistics, the
    /// next round index and the summed play time, then asks for the round's statistics.
    void Check3vs3Result(bool win);
    /// The record of a round that was not played: no time, lost, both teams of that round
    /// index with zero values.
    static std::shared_ptr<Msg_BattleStaistics> CreateBattleStaisticsMessageData_PvP3vs3ForceEnd(
        const std::shared_ptr<Data_User>& userData, const std::shared_ptr<Data_PvPEnemy>& enemyData, int32_t index);
    /// Rounds won so far, from the hand-over store.
    static int32_t GetWinCount_PvP3vs3();

    int32_t PlayTime() const { return _playTime; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void OnReady(const engine::Payload& data);
    void OnResult(bool win);
    void OnRoundStaistics(const engine::Payload& data);
    void ShowFinalResult();
    void AnnounceNextRound(int32_t round);

    std::shared_ptr<Data_User> _currentData;
    bool _checkPlayTime = false;
    int32_t _playTime = 0;
    float _playSecond = 0.0f;
    std::string _enemyUserID;
    std::shared_ptr<Data_PvP> _pvpData;
    std::shared_ptr<Data_PvP3vs3> _pvp3vs3Data;
    std::shared_ptr<Data_PvPEnemy> _pvp3vs3EnemyData;
    bool _result = false;
    bool _result3vs3 = false;
    bool _pvp3vs3 = false;
    bool _forceEnd = false;
    // The round's statistics were asked for and not yet answered; other answers are not ours.
    bool _staisticsRequested = false;
    std::shared_ptr<Msg_BattlePvPReady> _pvpReadyMsg;
};
