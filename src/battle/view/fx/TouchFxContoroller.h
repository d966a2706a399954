#pragma once
// The touch ripple shown wherever the player taps.

#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class ObjectSpawnPool;

namespace engine
{
class Camera;
}

/// While switched on (`Call_TouchFx_Enable`; off when created and after
/// `Call_TouchFx_Disable`), shows the touch effect from its pool at every primary pointer
/// press, placed through the UI camera at depth 10, and gives it back after one real second.
class TouchFxContoroller : public MessageListener
{
public:
    static constexpr const char* ObjectName = "fx_common_normal_toucheffect";
    static constexpr float ScreenDepth = 10.0f;
    static constexpr float DespawnDelay = 1.0f;

    engine::Ref<engine::Camera> GlobalUICamera;

    bool Enabled() const { return _enable; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    engine::Ref<ObjectSpawnPool> _pool;
    engine::Vector3 _inputPos;
    bool _enable = false;
};
