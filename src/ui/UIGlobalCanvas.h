#pragma once
// Lifts an element to the top of the global canvas on request.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
}

/// On Call_Canvas_MoveToGlobal (payload: the element, a shared engine::Ref<engine::GameObject>)
/// the element moves under TopUIPlace as its last child, keeping its local placement, so
/// that it draws above everything else there.
class UIGlobalCanvas : public MessageListener
{
public:
    engine::Ref<engine::GameObject> TopUIPlace;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
