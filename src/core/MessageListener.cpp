/*
 * Ties a component's life to its bus subscriptions and forwards its sends to the one bus with
 * itself as sender. The listener's own list mirrors what it subscribed through AddListener, and
 * teardown walks that list to unsubscribe.
 */
#include "core/MessageListener.h"

#include <algorithm>

MessageListener::~MessageListener()
{
    // A listener that subscribed without ever waking (so without OnDestroy) leaves nothing behind.
    if (!_messageList.empty())
        RemoveMessageListener();
}

void MessageListener::Awake()
{
    // Subclass setup runs first, so a message arriving right after subscribing finds it done.
    AwakeImpl();
    AddMessageListener();
}

void MessageListener::OnDestroy()
{
    // Unsubscribing first keeps messages sent from OnDestroyImpl from coming back to this object.
    // It also empties the list, so the destructor has nothing left to remove.
    RemoveMessageListener();
    OnDestroyImpl();
}

void MessageListener::AddListener(MessageID msgID)
{
    if (std::find(_messageList.begin(), _messageList.end(), msgID) != _messageList.end())
        return;
    _messageList.push_back(msgID);
    MessageManager::Instance().AddListener(msgID, this);
}

void MessageListener::RemoveMessageListener()
{
    MessageManager& bus = MessageManager::Instance();
    for (MessageID id : _messageList)
        bus.RemoveListener(id, this);
    _messageList.clear();
}

void MessageListener::SendMessage(MessageID msgID, engine::Payload data)
{
    MessageManager::Instance().Send(msgID, this, std::move(data));
}

void MessageListener::SendMessageImmediate(MessageID msgID, const engine::Payload& data)
{
    MessageManager::Instance().SendImmediate(msgID, this, data);
}

void MessageListener::SendMessageDelay(MessageID msgID, engine::Payload data, float delay)
{
    MessageManager::Instance().SendDelay(msgID, this, std::move(data), delay);
}

void MessageListener::SendMessageDelayRealtime(MessageID msgID, engine::Payload data, float delay)
{
    MessageManager::Instance().SendDelayRealtime(msgID, this, std::move(data), delay);
}

void MessageListener::DirectMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    OnMessage(msgID, sender, data);
}
