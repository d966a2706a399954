#pragma once
// The in-process publish/subscribe bus: immediate, deferred and delayed delivery.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/EnumDictionary.h"
#include "core/MessageID.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class MessageListener;
class MessageController;

/// The bus. A message is a MessageID, the listener that sent it (or null) and one payload.
/// Handlers run in subscription order. Immediate delivery runs every handler before the send
/// returns; deferred delivery runs at the routine step of the next frame (after Update), in
/// posting order; delayed delivery waits game seconds (held while the time scale is 0) or
/// real seconds. Deferred and delayed deliveries are routines on the registered runner
/// (MessageController); without a live runner they are dropped silently.
///
/// Re-entrancy: a chain is never edited in place. Subscribing or unsubscribing builds a new
/// chain that replaces the map entry, so a delivery walks the chain that stood when it began;
/// a listener whose object is gone is skipped. Subscriptions end with the listener's
/// OnDestroy, so a listener destroyed during a frame still hears that frame's messages (the
/// engine destroys objects at the end of the frame). A handler may send again: a nested
/// immediate send is delivered completely before the outer one goes on, up to a nesting depth
/// of `MaxImmediateDepth`, beyond which the send throws (a runaway chain ends instead of
/// overflowing the stack).
///
/// Failures: a handler that throws ends that delivery. An immediate send passes the exception
/// to its sender (the engine logs whatever reaches a frame hook); a deferred or delayed
/// delivery logs it through the engine log and ends. Main thread only; no locks.
class MessageManager
{
public:
    /// The deepest nesting of immediate sends before a send is refused as a runaway chain.
    static constexpr int MaxImmediateDepth = 64;

    /// One subscription: the listener whose OnMessage runs. The token tells whether the
    /// listener still exists when a delivery reaches it.
    struct Handler
    {
        MessageListener* listener = nullptr;
        std::shared_ptr<const engine::LifeToken> token;
    };

    /// An immutable handler chain, shared between the map and the deliveries walking it. The
    /// reference count is not atomic: the bus lives on the main thread.
    class MessageDelegate
    {
    public:
        MessageDelegate() = default;
        MessageDelegate(const MessageDelegate& other) noexcept
            : _node(other._node), _only(other._only), _onlyToken(other._onlyToken)
        {
            if (_node != nullptr)
                ++_node->refs;
        }
        MessageDelegate(MessageDelegate&& other) noexcept
            : _node(std::exchange(other._node, nullptr)), _only(std::exchange(other._only, nullptr)),
              _onlyToken(std::exchange(other._onlyToken, nullptr))
        {
        }
        MessageDelegate& operator=(MessageDelegate other) noexcept
        {
            std::swap(_node, other._node);
            std::swap(_only, other._only);
            std::swap(_onlyToken, other._onlyToken);
            return *this;
        }
        ~MessageDelegate()
        {
            if (_node != nullptr && --_node->refs == 0)
                Free(_node);
        }

        /// Appends `handler`. A chain no delivery holds changes in place; one that a delivery
        /// walks is copied first, so that the delivery goes on along the chain it began with.
        /// Either way the handlers whose listener is gone are dropped, so chains do not
        /// collect them.
        void Add(Handler handler);
        /// Removes the last subscription of `listener` (identified by its life token too, as a
        /// freed listener's address may be reused), in place or on a copy as Add does;
        /// false when it has none.
        bool RemoveLast(const MessageListener* listener, const engine::LifeToken* token);

        /// The listener of a chain of exactly one handler (null otherwise) and its life token,
        /// kept beside the chain's reference so that the common one-listener delivery reads no
        /// further than the map entry.
        MessageListener* Only() const { return _only; }
        const engine::LifeToken* OnlyToken() const { return _onlyToken; }

        size_t Count() const { return _node ? _node->handlers.size() : 0; }
        bool Empty() const { return Count() == 0; }
        const Handler* begin() const { return _node ? std::to_address(_node->handlers.begin()) : nullptr; }
        const Handler* end() const { return _node ? std::to_address(_node->handlers.end()) : nullptr; }

    private:
        struct Node
        {
            uint32_t refs = 1;
            std::vector<Handler> handlers;
        };
        /// The node to change: this chain's own, or a copy of it when a delivery shares it.
        Node& Unshared();
        /// Keeps Only and OnlyToken up to date after a change.
        void RefreshOnly();
        // Out of line, so that the common release stays a decrement in the delivery loop.
        [[gnu::noinline]] static void Free(Node* node);
        Node* _node = nullptr;
        MessageListener* _only = nullptr;
        const engine::LifeToken* _onlyToken = nullptr; // owned by the node's handler
    };

    /// The one bus, created at first use and kept for the whole run (never destroyed, as
    /// listeners torn down at exit may still unsubscribe).
    static MessageManager& Instance()
    {
        // A plain pointer rather than a function-local static: every send asks for the bus,
        // and the bus is main-thread only, so the first-use check needs no guard.
        if (s_instance == nullptr) [[unlikely]]
            s_instance = new MessageManager();
        return *s_instance;
    }

    MessageManager(const MessageManager&) = delete;
    MessageManager& operator=(const MessageManager&) = delete;

    /// Appends `listener`'s OnMessage to the chain of `msgId`. MessageListener::AddListener
    /// is the usual way in: it also keeps a listener from subscribing twice.
    void AddListener(MessageID msgId, MessageListener* listener);
    /// Removes the last subscription of `listener` from the chain of `msgId`, if any.
    void RemoveListener(MessageID msgId, MessageListener* listener);

    void Send(MessageID msgID, MessageListener* sender, engine::Payload args);
    void SendDelay(MessageID msgID, MessageListener* sender, engine::Payload args, float delay);
    void SendDelayRealtime(MessageID msgID, MessageListener* sender, engine::Payload args, float delay);
    void SendImmediate(MessageID msgID, MessageListener* sender, const engine::Payload& args);

    /// Drops every subscription; pending deliveries keep running, and listeners' own lists of
    /// subscribed identifiers are left as they are (game reset destroys every listener next).
    void Clear();

    // Static forms without a sender.
    static void SendMessage(MessageID msgID, engine::Payload data = {});
    static void SendMessageImmediate(MessageID msgID, const engine::Payload& data = {});
    static void SendMessageDelay(MessageID msgID, engine::Payload data, float delay);
    static void SendMessageDelayRealtime(MessageID msgID, engine::Payload data, float delay);
    /// A query: delivers `callback` immediately as the payload; the one listener that owns
    /// the answer calls it before the send returns (or nobody does).
    template <typename T>
    static void SendMessage(MessageID msgID, std::function<void(T)> callback)
    {
        Instance().SendImmediate(msgID, nullptr, engine::Payload::Callback(std::move(callback)));
    }

private:
    friend class MessageController;

    MessageManager() = default;

    /// Immediate delivery along a chain of more than one handler.
    [[gnu::noinline]] void SendToChain(const MessageDelegate& entry, MessageID msgID, MessageListener* sender,
                                       const engine::Payload& args);
    void SetController(MessageController* controller);
    /// The runner to start a delivery on, or null when there is none that can take one.
    MessageController* Runner() const;

    static engine::Routine DeliverNextFrame(MessageID msgID, engine::Ref<MessageListener> sender,
                                            engine::Payload args);
    static engine::Routine DeliverAfterSeconds(MessageID msgID, engine::Ref<MessageListener> sender,
                                               engine::Payload args, float delay);
    static engine::Routine DeliverAfterRealSeconds(MessageID msgID, engine::Ref<MessageListener> sender,
                                                   engine::Payload args, float delay);
    /// The last step of a deferred or delayed delivery: what a handler throws is logged here.
    static void DeliverLogged(MessageID msgID, MessageListener* sender, const engine::Payload& args);

    /// One past the largest named message's number.
    static constexpr int32_t NamedChainCount = []
    {
        int32_t top = 0;
#define GC_MESSAGE_TOP(name, value) top = (value) > top ? (value) : top;
        GC_LIST_MessageID(GC_MESSAGE_TOP)
#undef GC_MESSAGE_TOP
        return top + 1;
    }();

    /// The chain of a named message, or null for any other number.
    MessageDelegate* NamedChain(MessageID id);

    static inline constinit MessageManager* s_instance = nullptr;

    engine::Ref<MessageController> _controller;
    /// The named messages' chains, by their number, so that a send finds its chain in one
    /// step; any other number's chain is kept in `_eventDic`.
    std::array<MessageDelegate, NamedChainCount> _namedChains;
    Tessik::EnumDictionary<MessageID, MessageDelegate> _eventDic;
    int _depth = 0;
};
