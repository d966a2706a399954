#pragma once
// The player's team of heroines in battle.

#include <string>

#include "battle/BattleCharacterTeam.h"

/// The player's heroines (group 2): voices, the phase run, the remaining cards of a won phase.
class BattleCharacterTeam_Valkyrie : public BattleCharacterTeam
{
public:
    void UseRemainingCard() override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool PhaseVoice() const { return _phaseVoice; }

protected:
    void AddMessageListener() override;

private:
    /// A random unit of the team, or null for an empty team.
    BattleCharacter* RandomUnit() const;
    /// Plays one of the '#'-separated clips, and shows the megaphone over `megaphone` if set.
    void PostVoice(const std::string& clips, BattleCharacter* megaphone);

    bool _phaseVoice = false;
};
