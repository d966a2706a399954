#pragma once
// The count of the skills the player's heroines used in a stage battle.

#include <memory>

#include "core/MessageListener.h"

class Msg_BattleStageSkillUseInfo;

/// Counts how often the player's heroines used each skill in a stage battle and which came
/// last, for the completion report.
class BattleStageSkillCheckController : public MessageListener
{
public:
    BattleStageSkillCheckController();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Msg_BattleStageSkillUseInfo> _checkData;
};
