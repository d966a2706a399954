// The sound and cut-in operations of BoltMacro_Func.

#include <string>

#include "battle/BattleCharacter.h"
#include "battle/BattleCutInSkip.h"
#include "battle/cards/graph/BoltMacro_Func.h"
#include "core/TimeManager.h"
#include "engine/graph/OperationRegistry.h"
#include "model/Data_Character.h"

namespace
{
// The seen list of the skip option holds heroine ids, the ids of the unit's model (the
// battle's own unit id also carries the side).
int32_t HeroineID(const BattleCharacter* unit)
{
    return unit != nullptr && unit->Data() ? unit->Data()->ID() : 0;
}
} // namespace

void BoltMacro_Func::PlaySound(std::string audio)
{
    audio += TimeManager::IsFast() ? "_fast" : "_slow";
    SendMessageImmediate(MessageID::Call_Audio_PlayFX, engine::Payload(std::move(audio)));
}

void BoltMacro_Func::PlayPCAudio(std::string /*audio*/) {}

void BoltMacro_Func::PlayFXAudio(std::string /*audio*/) {}

void BoltMacro_Func::Play_CelAnimation(std::string animationName)
{
    _beginCelAniName = animationName;
    SendMessage(MessageID::Call_Battle_PlayCelAnimation, engine::Payload(std::move(animationName)));
}

bool BoltMacro_Func::IsCelAnimationSkip() const
{
    BattleCutInSkip* skip = BattleCutInSkip::Current();
    return skip != nullptr && skip->IsSkip(HeroineID(_character.Get()));
}

void BoltMacro_Func::OnCelAnimationEnd(const engine::Payload& data)
{
    const auto name = data.As<std::string>();
    if (!name || _beginCelAniName.empty() || *name != _beginCelAniName)
        return; // another graph's cut-in
    if (BattleCutInSkip* skip = BattleCutInSkip::Current())
        skip->CheckSkip(HeroineID(_character.Get()));
}

void BoltMacro_Func::RegisterSoundAndCutInOperations(engine::graph::OperationRegistry& registry)
{
    using F = BoltMacro_Func;
    registry.Method("PlaySound", &F::PlaySound, {"audio"});
    registry.Free("PlayPCAudio", &F::PlayPCAudio, {"audio"});
    registry.Free("PlayFXAudio", &F::PlayFXAudio, {"audio"});
    registry.Method("Play_CelAnimation", &F::Play_CelAnimation, {"animationName"});
    registry.Method("IsCelAnimationSkip", &F::IsCelAnimationSkip, {});
}
