// The effect operations of the skill graphs' presentation set.

#include <memory>

#include "battle/BattleCharacter.h"
#include "battle/cards/graph/BoltMacro_Func.h"
#include "records/Msg_BattleFX.h"
#include "engine/graph/OperationRegistry.h"

// Turns a skill graph's effect steps into effects: one operation has the units of a target list
// play the effect at a bone, the other queues a spawn request at a formation slot. The list
// operation hands back the list it was given, so a graph can chain on it, and a null list passes
// straight through.
BoltMacro_Data_Target::Ptr BoltMacro_Func::Play_FX(BoltMacro_Data_Target::Ptr target, float x, float y,
                                                   std::string fxName, Type_CharacterBone boneName)
{
    if (!target)
        return target;
    const std::string bone(EnumToString(boneName));
    // A copy: an effect may change who is in the list while it is walked.
    const std::vector<engine::Ref<BattleCharacter>> units = target->CharacterList();
    for (const auto& unit : units)
        if (BattleCharacter* character = unit.Get())
            character->PlayFx(fxName, x, y, bone);
    return target;
}

void BoltMacro_Func::Play_FX_Slot(bool myTeamBase, int32_t slotX, int32_t slotZ, int32_t /*height*/,
                                  std::string fxName)
{
    const engine::Vector3 position = GetSlotPos(myTeamBase, slotX, slotZ);
    auto msg = std::make_shared<Msg_BattleFX>();
    msg->FXName = std::move(fxName);
    // A slot at z 0.5 spawns its effect at z 0.49, while x and y stay those of the slot.
    msg->Position = {position.x, position.y, position.z - 0.01f};
    SendMessage(MessageID::Call_Battle_SpawnFx, engine::Payload(msg));
}

void BoltMacro_Func::RegisterFxOperations(engine::graph::OperationRegistry& registry)
{
    using F = BoltMacro_Func;
    registry.Method("Play_FX", &F::Play_FX, {"target", "x", "y", "fxName", "boneName"});
    registry.Method("Play_FX_Slot", &F::Play_FX_Slot, {"myTeamBase", "slotX", "slotZ", "height", "fxName"});
}
