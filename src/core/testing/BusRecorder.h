#pragma once
// Test support: a bus listener that records the messages it receives, in order.
//
//     auto* rec = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(
//         std::vector<MessageID>{MessageID::Event_InfoUpdate_UserData});
//     ... RunFrames(1);
//     EXPECT_EQ(rec->Ids(), (std::vector<MessageID>{MessageID::Event_InfoUpdate_UserData}));

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageID.h"
#include "core/MessageListener.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/Time.h"

/// A MessageListener that subscribes, when it wakes, to the identifiers given to its
/// constructor (and to more through Listen), and records every message it receives. An
/// optional reaction runs after a message is recorded, for tests that act from inside a
/// delivery (post again, unsubscribe, destroy someone).
class BusRecorder : public MessageListener
{
public:
    struct Received
    {
        MessageID id;
        engine::Ref<MessageListener> sender; // reads null once the sender is destroyed
        MessageListener* senderAtDelivery;   // for identity checks only; never dereference
        engine::Payload data;
        int64_t frame;                      // engine frame count at delivery
    };
    using Reaction = std::function<void(BusRecorder& self, const Received& message)>;

    BusRecorder() = default;
    explicit BusRecorder(std::vector<MessageID> ids, std::string tag = {})
        : _ids(std::move(ids)), _tag(std::move(tag))
    {
    }

    /// Subscribes now (or, before the recorder wakes, when it wakes).
    void Listen(MessageID id)
    {
        _ids.push_back(id);
        if (_awake)
            AddListener(id);
    }
    void SetReaction(Reaction reaction) { _reaction = std::move(reaction); }

    const std::string& Tag() const { return _tag; }
    const std::vector<Received>& Messages() const { return _messages; }
    std::vector<MessageID> Ids() const
    {
        std::vector<MessageID> out;
        for (const Received& m : _messages)
            out.push_back(m.id);
        return out;
    }
    size_t Count(MessageID id) const
    {
        return static_cast<size_t>(
            std::count_if(_messages.begin(), _messages.end(), [id](const Received& m) { return m.id == id; }));
    }
    void Clear() { _messages.clear(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        _messages.push_back(Received{msgID, engine::Ref<MessageListener>(sender), sender, data,
                                     engine::Time::FrameCount()});
        if (_reaction)
        {
            // Copies: the reaction may clear the record or replace itself.
            Reaction reaction = _reaction;
            Received message = _messages.back();
            reaction(*this, message);
        }
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        _awake = true;
        for (MessageID id : _ids)
            AddListener(id);
    }

private:
    std::vector<MessageID> _ids;
    std::string _tag;
    Reaction _reaction;
    std::vector<Received> _messages;
    bool _awake = false;
};
