#pragma once
// The root component of the stage battle scene.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/MessageListener.h"
#include "core/Type_Stage.h"

class Data_Stage;
class Data_User;
class Msg_BattleStageReady;
class Table_Story_low;

class Msg_BattleResultNetInfo;

namespace Network
{
class Packet_Base;
struct StageResult;
}

/// Serves every battle against monster waves but the maze and the tutorial: it takes the ready
/// record, counts the play time in whole game seconds (paused time stands, battle speeds run it
/// faster), pushes the result window, turns the completion reply into the result record the
/// window shows, and carries out retry, next stage and leaving through the hand-over store.
///
/// A result is handled once; later results are ignored. A retry posts its start request once:
/// the flag that waits for the event list is cleared when the request goes, and stays set only
/// when the start is refused (stamina, tickets), so the next list reply tries again.
class BattleStageScene : public MessageListener
{
public:
    /// The battle kind the lobby reopens for a stage; none for a daily dungeon stage of id
    /// 20000 or below (the stored kind is kept).
    static std::optional<Type_Battle> BattleTypeOf(const Data_Stage& stage);

    /// What a battle scene hands over when it is created: day lighting forced, and the automatic
    /// next play when stage requests are queued. The maze scene does the same.
    static void HandOverSceneStart();

    /// One frame of a battle's play time: `playSecond` gathers the scaled frame time; once it
    /// passes a second while `counting`, `playTime` grows by one and the rest is dropped.
    static void CountPlayTime(float& playSecond, int32_t& playTime, bool counting);

    /// The gold, experience and item lines of a stage completion reply: the rewards of an
    /// amount above 0, one line per type and id with the amounts summed, in first-seen order.
    static void FillStageResult(Msg_BattleResultNetInfo& info, const Network::StageResult& result);

    int32_t PlayTime() const { return _playTime; }
    bool Restarting() const { return _restart; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void OnReady(const engine::Payload& data);
    void OnResult(bool win);
    void OnPacket(const std::shared_ptr<Network::Packet_Base>& packet);
    void PostNetInfo(std::shared_ptr<class Msg_BattleResultNetInfo> info);
    void OnRestart();
    void OnEventList(const engine::Payload& data);
    void OnNextStage();
    void OnExit();
    /// Stores the stage and its battle kind for the lobby.
    static void HandOverStage(const std::shared_ptr<Data_Stage>& stage);
    /// The story hand-over and the common tail of leaving: the lobby loads.
    void LeaveToLobby(bool story);

    std::shared_ptr<Msg_BattleStageReady> _battleReadyMsg;
    std::shared_ptr<Data_User> _userData;
    std::shared_ptr<Data_User> _savedData;
    bool _checkPlayTime = false;
    int32_t _playTime = 1;
    float _playSecond = 0.0f;
    bool _resultSuccess = false;
    bool _result = false;
    bool _restart = false;
    std::shared_ptr<const Table_Story_low> _storyTableData;
};
