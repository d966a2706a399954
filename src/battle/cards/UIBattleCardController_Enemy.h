#pragma once
// The PvP opponent's hand.

#include <string>

#include "battle/cards/UIBattleCardController.h"

/// The other player's team in PvP (group 4): face up like the player's hand, always played by
/// the attack AI graph, which starts choosing with the side's first team turn.
class UIBattleCardController_Enemy : public UIBattleCardController
{
public:
    static constexpr float CardSpace = 90.0f;

    bool AutoPlaying() const { return _autoPlaying; }
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void SetEnableAutoPlayImpl(bool enable) override;

private:
    bool _autoPlaying = false;
    std::string _aiFileName;
};
