/*
 * Shows a pooled effect where the pointer goes down, as long as messages have switched it on.
 * AwakeImpl takes the pool from the same object, OnMessage flips the flag, and Update reads both
 * each frame.
 */
#include "battle/view/fx/TouchFxContoroller.h"

#include "game/ObjectSpawnPool.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

void TouchFxContoroller::AwakeImpl()
{
    _pool = GetComponent<ObjectSpawnPool>();
}

void TouchFxContoroller::AddMessageListener()
{
    AddListener(MessageID::Call_TouchFx_Enable);
    AddListener(MessageID::Call_TouchFx_Disable);
}

void TouchFxContoroller::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& /*data*/)
{
    if (msgID == MessageID::Call_TouchFx_Enable)
        _enable = true;
    else if (msgID == MessageID::Call_TouchFx_Disable)
        _enable = false;
}

void TouchFxContoroller::Update()
{
    ObjectSpawnPool* pool = _pool.Get();
    const engine::Camera* camera = GlobalUICamera.Get();
    if (!_enable || pool == nullptr || camera == nullptr || !engine::Input::GetPointerDown())
        return;
    engine::GameObject* fx = pool->Spawn(ObjectName);
    if (fx == nullptr)
        return;
    const engine::Vector2 pointer = engine::Input::PointerPosition();
    _inputPos = camera->ScreenToWorldPoint({pointer.x, pointer.y, ScreenDepth});
    fx->Transform().SetPosition(_inputPos);
    // The return is booked at once with a delay, so no running effect has to be tracked here, and
    // a second press within that second spawns again without waiting.
    pool->Despawn(fx, DespawnDelay);
}
