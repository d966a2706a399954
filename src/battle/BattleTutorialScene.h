#pragma once
// The root component of the tutorial battle scene.

#include <cstdint>
#include <memory>

#include "core/MessageListener.h"

class Data_User;
class Msg_BattleStageReady;
class Msg_BattleTutorialReady;

/// Hosts the three scripted battles of the first-play tutorial: it keeps the ready record and
/// the player model from before the battle, counts the play time in whole game seconds (a
/// frame's part beyond each full second is dropped), shows the win in the tutorial mode of the
/// victory screen, turns the completion reply into the result record, and plays the closing
/// movie of the third battle, whose end moves the tutorial on. A result and the movie are
/// handled once.
class BattleTutorialScene : public MessageListener
{
public:
    static constexpr const char* Tutorial_PV = "movie_tutorial_end";

    int32_t PlayTime() const { return _playTime; }
    bool TutorialPV() const { return _tutorialPV; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void OnReady(const engine::Payload& data);
    void OnSuccess();
    void OnPacket(const engine::Payload& data);
    void OnStage3End();

    std::shared_ptr<Msg_BattleTutorialReady> _tutorialReadyMsg;
    std::shared_ptr<Msg_BattleStageReady> _battleReadyMsg;
    std::shared_ptr<Data_User> _currentData;
    std::shared_ptr<Data_User> _savedData;
    bool _checkPlayTime = false;
    int32_t _playTime = 0;
    float _playSecond = 0.0f;
    bool _resultSuccess = false;
    bool _result = false;
    bool _tutorialPV = false;
    bool _stage3End = false;
};
