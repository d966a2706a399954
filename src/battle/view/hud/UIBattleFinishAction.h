#pragma once
// The win ("finish") or loss ("defeat") banner at the end of the battle.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
namespace skeleton
{
class SkeletonGraphic;
}
} // namespace engine

/// The win ("finish") or loss ("defeat") banner at the end of the battle.
class UIBattleFinishAction : public MessageListener
{
public:
    static constexpr const char* Animation_Win = "finish";
    static constexpr const char* Animation_Lose = "defeat";

    engine::Ref<engine::skeleton::SkeletonGraphic> FinishAnimation_Win;
    engine::Ref<engine::skeleton::SkeletonGraphic> FinishAnimation_Lose;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
