#pragma once
// A secondary skeletal model that follows its master unit.

#include <string>

#include "battle/BattleCharacterSpine.h"

/// A second (or third) figure some heroines and monsters carry beside their main model. It
/// has no side, conditions or skill host of its own: it plays what its master plays, and
/// after every frame stands at the master's position with its depth offset by `order`.
/// Its key events reach its own subscribers (the master's skill graphs) as they come.
class BattleCharacterValkyrieSub : public BattleCharacterSpine
{
public:
    static constexpr float OrderFront = 0.01f;
    static constexpr float OrderBack = -0.01f;

    void Set(const std::string& sdResourceName, BattleCharacter* masterCharacter,
             BattleCharacterController* characterController, float order);

    BattleCharacter* MasterCharacter() const { return _masterCharacter.Get(); }
    float Order() const { return _order; }

protected:
    void LateUpdateImpl() override;
    void PrepareDraw() override {} // its shadow marker stays where it is, as its head marker does
    void SetParentImpl(engine::GameObject* /*parent*/) override {}
    void TrackEntryEventDelegateImpl(int track, Type_SDAnimation type, const std::string& name,
                                     const std::string& eventName) override;

private:
    engine::Ref<BattleCharacter> _masterCharacter;
    engine::Ref<engine::GameObject> _masgerCharacterTransform;
    engine::Vector3 _updatePos;
    float _order = 0.0f;
};
