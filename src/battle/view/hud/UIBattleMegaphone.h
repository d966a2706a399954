#pragma once
// The speaker mark over the heroine who speaks a battle voice line.

#include <memory>

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class BattleCharacterSpine;

namespace engine
{
class GameObject;
namespace skeleton
{
class Bone;
class SkeletonGraphic;
class TrackEntry;
} // namespace skeleton
} // namespace engine

/// Shows "talkspeaker" once over the head bone of the heroine in Call_Battle_ShowMegaphone and
/// follows her sideways; a request while it shows is ignored.
class UIBattleMegaphone : public MessageListener
{
public:
    static constexpr const char* AnimationName = "talkspeaker";

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::skeleton::SkeletonGraphic> Fx;

    /// Follows the unit's bone; the unit is held by handle and the bone looked up through it
    /// each frame.
    void Set(engine::skeleton::Bone* bone, BattleCharacterSpine* unitElement, bool fixY);
    void EndTrackEntryDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>& trackEntry);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void LateUpdate() override;

private:
    void Follow();

    engine::Ref<BattleCharacterSpine> _unit;
    bool _bone = false; // a bone is set
    engine::Vector3 _bonePosition{};
    float _boneY = 0.0f;
    bool _fixY = false;
    int _listener = 0;
};
