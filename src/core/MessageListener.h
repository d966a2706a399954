#pragma once
// The base of every bus participant.

#include <functional>
#include <utility>
#include <vector>

#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "engine/Component.h"
#include "engine/Payload.h"

/// An engine component that takes part in the bus. When it wakes it runs AwakeImpl and then
/// AddMessageListener, where a subclass subscribes with AddListener; it receives in OnMessage;
/// when it is destroyed it drops its subscriptions and then runs OnDestroyImpl. Subclasses
/// override the four virtual slots and call the base operation first.
///
/// The sender handed to OnMessage is valid for that call only; hold it across frames through
/// an engine::Ref.
class MessageListener : public engine::Component
{
public:
    MessageListener() = default;
    ~MessageListener() override;

    /// Subscribes OnMessage to `msgID`; a listener is subscribed to an identifier at most once.
    void AddListener(MessageID msgID);
    /// Removes every subscription of this listener.
    void RemoveMessageListener();

    /// Deferred: delivered at the next frame.
    void SendMessage(MessageID msgID, engine::Payload data = {});
    void SendMessageImmediate(MessageID msgID, const engine::Payload& data = {});
    /// Delivered after `delay` game seconds.
    void SendMessageDelay(MessageID msgID, engine::Payload data, float delay);
    /// Delivered after `delay` real seconds.
    void SendMessageDelayRealtime(MessageID msgID, engine::Payload data, float delay);
    /// A query, sent immediately with `callback` as the payload; see MessageManager.
    template <typename T>
    void SendMessage(MessageID msgID, std::function<void(T)> callback)
    {
        MessageManager::Instance().SendImmediate(msgID, this, engine::Payload::Callback(std::move(callback)));
    }
    /// Calls this object's own OnMessage at once; the bus is not involved.
    void DirectMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data);

    /// The handler. Payloads of an unexpected type should be treated as no payload.
    virtual void OnMessage(MessageID /*msgID*/, MessageListener* /*sender*/, const engine::Payload& /*data*/) {}

protected:
    virtual void AwakeImpl() {}
    virtual void OnDestroyImpl() {}
    virtual void AddMessageListener() {}

    void Awake() final;
    void OnDestroy() final;

private:
    std::vector<MessageID> _messageList; // subscribed identifiers, in subscription order
};
