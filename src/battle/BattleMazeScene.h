#pragma once
// The root component of the maze battle scene.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/MessageListener.h"

class Data_Maze;
class Data_User;

/// Serves one maze floor: counts the play seconds, shows the success result, and on a defeat
/// offers the revival potion: a reset reply reloads the scene at the phase where the team
/// fell; declining shows the failure result with the whole team counted as fallen.
///
/// A failed reset shows the revival dialog again, so that the player can decline it and see
/// the result. The second being counted starts afresh whenever counting starts again, so a
/// second that went by uncounted is not counted afterwards.
class BattleMazeScene : public MessageListener
{
public:
    void ShowMazeRevivalPotionUsePopup();
    void ShowFailResult();

    int32_t PlayTime() const { return _playTime; }
    bool DungeonReset() const { return _dungeonReset; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void Update() override;

private:
    void OnSuccess();
    void OnPotionAnswer(bool yes);
    void OnResetReply();
    void StartCounting();
    void PushResult(bool win, std::vector<int32_t> deadValkyrieIDs);

    std::shared_ptr<Data_User> _userData;
    std::shared_ptr<Data_Maze> _playMazeData;
    bool _checkPlayTime = false;
    int32_t _playTime = 0;
    float _playSecond = 0.0f;
    bool _result = false;
    bool _dungeonReset = false;
    std::vector<int32_t> _deadValkyrieIDs;
};
