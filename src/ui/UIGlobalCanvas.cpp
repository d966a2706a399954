/*
 * Takes the game object carried by a bus request and reparents it under TopUIPlace; a request
 * without a living element changes nothing.
 */
#include "ui/UIGlobalCanvas.h"

#include "engine/GameObject.h"

void UIGlobalCanvas::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Canvas_MoveToGlobal);
}

void UIGlobalCanvas::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Canvas_MoveToGlobal || !TopUIPlace)
        return;
    auto element = data.As<engine::Ref<engine::GameObject>>();
    if (!element || !*element)
        return;
    engine::GameObject* object = element->Get();
    object->SetParent(TopUIPlace.Get(), false);
    // Has to follow SetParent, because the order is set among the new parent's children.
    object->SetAsLastSibling();
}
