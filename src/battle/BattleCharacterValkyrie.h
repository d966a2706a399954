#pragma once
// A heroine in battle.

#include <memory>
#include <string>

#include "battle/BattleCharacterSpine.h"

class Data_Character_Valkyrie;

/// A heroine of the player's side or, in PvP, of the opponent's. She loads her model and
/// sub-models, enables her passive skill, picks her pose per state, heals at the end of a
/// phase, gains gauge from removed cards, and ends her turn-end checks at once (heroines have
/// no check graph).
class BattleCharacterValkyrie : public BattleCharacterSpine
{
public:
    /// The phase-end heal: this share of her HP stat, rounded up.
    static constexpr int32_t PhaseEndRecoveryRate = 1000;
    static constexpr const char* BattleIdleFx = "fx_ui_ingame_battleidle";
    /// The size a heroine's figure is drawn at in battle against her model's: the cells of a
    /// formation stand two columns (0.63 to 0.7 units) apart, and at this size the figures of a
    /// team (0.9 units wide at full size) stand beside each other rather than on top.
    static constexpr float FigureScale = 0.75f;

    const std::shared_ptr<Data_Character_Valkyrie>& Data_Valkyrie() const { return _valkyrieData; }
    /// Her team's leader, her leader skill open and announced in this battle.
    bool EnableLeaderSkill() const;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Damage_Apply_Normal(BattleCharacter* attacker, int32_t damage, int32_t multipleHitCount, int32_t skillChain,
                             bool critical, const std::string& damageFxName, Type_Attack attackType,
                             Type_AttackMethod attackMethod, bool showText) override;

protected:
    void AddMessageListener() override;
    void ChangeStateImpl(State state) override;
    void SetImpl() override;
    void TrackEntryStartDelegateImpl(int track, Type_SDAnimation type, const std::string& name) override;
    void TrackEntryEventDelegateImpl(int track, Type_SDAnimation type, const std::string& name,
                                     const std::string& eventName) override;
    void TrackEntryEndDelegateImpl(int track, Type_SDAnimation type, const std::string& name) override;
    void TrackEntryCompleteDelegateImpl(int track, Type_SDAnimation type, const std::string& name) override;

private:
    std::shared_ptr<Data_Character_Valkyrie> _valkyrieData;
    bool _activateLeaderSkill = false;
};
