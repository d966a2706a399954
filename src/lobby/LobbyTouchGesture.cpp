/*
 * Scales and turns Target by each frame's multi-touch gesture, but only between the lobby change's
 * Show and Hide messages, which switch the flag that Update tests first.
 */
#include "lobby/LobbyTouchGesture.h"

#include <numbers>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"

void LobbyTouchGesture::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_Show);
    AddListener(MessageID::Event_LobbyChange_Hide);
}

void LobbyTouchGesture::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChange_Show)
        _multiTouch = true;
    else if (msgID == MessageID::Event_LobbyChange_Hide)
        _multiTouch = false;
}

void LobbyTouchGesture::Update()
{
    if (!_multiTouch || !Target)
        return;
    const engine::Vector2 gesture = engine::Input::FrameMultiGesture();
    if (gesture.x == 0.0f && gesture.y == 0.0f)
        return;
    engine::Transform& transform = Target->Transform();
    // The gesture multiplies the current scale, so steps compound: a factor of 1.1 takes 2.0 to
    // 2.2. Only x is read, then written to all three axes.
    const float scale = transform.LocalScale().x * (1.0f + gesture.x * ScalePerDistance);
    transform.SetLocalScale({scale, scale, scale});
    // Radians become degrees before being added: pi/2 turns Target by 90.
    transform.SetLocalRotation(transform.LocalRotation() + gesture.y * 180.0f / std::numbers::pi_v<float>);
}
