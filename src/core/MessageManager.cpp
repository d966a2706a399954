#include "core/MessageManager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/MessageController.h"
#include "core/MessageListener.h"
#include "core/YieldInstructionCache.h"
#include "engine/Engine.h"

namespace
{
std::string MessageName(MessageID id)
{
    const std::string_view name = EnumToString(id);
    return name.empty() ? std::to_string(static_cast<int32_t>(id)) : std::string(name);
}

[[noreturn, gnu::noinline, gnu::cold]] void ThrowRunaway(MessageID id)
{
    throw std::runtime_error("MessageManager: immediate sends nested deeper than " +
                             std::to_string(MessageManager::MaxImmediateDepth) + " at " + MessageName(id) +
                             "; the chain is ended");
}
} // namespace

MessageManager::MessageDelegate::Node& MessageManager::MessageDelegate::Unshared()
{
    const auto gone = [](const Handler& h) { return !h.token->alive; };
    if (_node == nullptr)
        _node = new Node();
    else if (_node->refs > 1)
    {
        // A delivery walks this chain: it keeps the old node, the map entry gets a new one,
        // without the handlers of listeners that are gone (the copy reads every handler anyway).
        auto* copy = new Node();
        copy->handlers.reserve(_node->handlers.size() + 1);
        std::remove_copy_if(_node->handlers.begin(), _node->handlers.end(), std::back_inserter(copy->handlers), gone);
        --_node->refs;
        _node = copy;
    }
    else if (_node->handlers.size() == _node->handlers.capacity())
    {
        // In place, the gone listeners' handlers are dropped when the chain is about to grow
        // its storage, which is as often as it doubles: a change costs the same on a long chain
        // as on a short one, and the gone handlers stay fewer than the live ones.
        std::erase_if(_node->handlers, gone);
    }
    return *_node;
}

void MessageManager::MessageDelegate::RefreshOnly()
{
    const bool one = _node != nullptr && _node->handlers.size() == 1;
    _only = one ? _node->handlers.front().listener : nullptr;
    _onlyToken = one ? _node->handlers.front().token.get() : nullptr;
}

void MessageManager::MessageDelegate::Add(Handler handler)
{
    Unshared().handlers.push_back(std::move(handler));
    RefreshOnly();
}

bool MessageManager::MessageDelegate::RemoveLast(const MessageListener* listener, const engine::LifeToken* token)
{
    const auto matches = [&](const Handler& h) { return h.listener == listener && h.token.get() == token; };
    const auto lastOf = [&](std::vector<Handler>& handlers) {
        auto it = handlers.end();
        while (it != handlers.begin() && !matches(*(it - 1)))
            --it;
        return it; // one past the match, or begin() when there is none
    };
    if (_node == nullptr)
        return false;
    // A listener's own subscriptions are usually the last ones made: the search runs from the
    // end, and a chain no delivery walks is searched once.
    auto found = lastOf(_node->handlers);
    if (found == _node->handlers.begin())
        return false;
    if (_node->refs > 1)
    {
        // The node to change is a copy, with the gone listeners' handlers dropped: look again.
        std::vector<Handler>& handlers = Unshared().handlers;
        found = lastOf(handlers);
    }
    // (Not found again: its listener is gone, and the copy dropped it already.)
    if (found != _node->handlers.begin())
        _node->handlers.erase(found - 1);
    RefreshOnly();
    return true;
}

void MessageManager::MessageDelegate::Free(Node* node) { delete node; }

[[gnu::always_inline]] inline MessageManager::MessageDelegate* MessageManager::NamedChain(MessageID id)
{
    const auto index = static_cast<uint32_t>(id);
    if (index >= static_cast<uint32_t>(NamedChainCount)) [[unlikely]]
        return nullptr;
    return &_namedChains[index];
}

void MessageManager::AddListener(MessageID msgId, MessageListener* listener)
{
    if (listener == nullptr)
        return;
    Handler handler{listener, listener->Token()};
    if (MessageDelegate* chain = NamedChain(msgId))
        chain->Add(std::move(handler));
    else if (MessageDelegate* other = _eventDic.Find(msgId))
        other->Add(std::move(handler));
    else
    {
        MessageDelegate first;
        first.Add(std::move(handler));
        _eventDic.Add(msgId, std::move(first));
    }
}

void MessageManager::RemoveListener(MessageID msgId, MessageListener* listener)
{
    MessageDelegate* chain = NamedChain(msgId);
    if (chain == nullptr)
        chain = _eventDic.Find(msgId);
    if (chain == nullptr || listener == nullptr)
        return;
    // The entry stays, possibly with an empty chain.
    chain->RemoveLast(listener, listener->Token().get());
}

namespace
{
// Counts one level of immediate sends for as long as a delivery runs; refuses a level
// beyond the deepest nesting.
struct DepthScope
{
    int& depth;
    DepthScope(int& d, MessageID id) : depth(d)
    {
        if (depth >= MessageManager::MaxImmediateDepth)
            ThrowRunaway(id);
        ++depth;
    }
    ~DepthScope() { --depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
};
} // namespace

void MessageManager::SendImmediate(MessageID msgID, MessageListener* sender, const engine::Payload& args)
{
    const MessageDelegate* entry = NamedChain(msgID);
    if (entry == nullptr) [[unlikely]]
        entry = _eventDic.Find(msgID);
    if (entry == nullptr)
        return;
    // One listener: nothing of the chain is read after its call, so a handler that changes
    // the subscriptions cannot pull the chain from under us, and no reference is taken. The
    // longer chains go out of line, which keeps this path's own cost small.
    MessageListener* only = entry->Only();
    if (only == nullptr)
    {
        if (!entry->Empty())
            SendToChain(*entry, msgID, sender, args);
        return;
    }
    const DepthScope scope(_depth, msgID);
    if (entry->OnlyToken()->alive)
        only->OnMessage(msgID, sender, args);
}

void MessageManager::SendToChain(const MessageDelegate& entry, MessageID msgID, MessageListener* sender,
                                 const engine::Payload& args)
{
    const DepthScope scope(_depth, msgID);
    // Our own reference keeps this chain alive while handlers replace the map entry.
    const MessageDelegate chain = entry;
    for (const Handler& h : chain)
        if (h.token->alive)
            h.listener->OnMessage(msgID, sender, args);
}

MessageController* MessageManager::Runner() const
{
    MessageController* runner = _controller.Get();
    if (runner == nullptr || runner->IsDestroyPending())
        return nullptr;
    return runner;
}

void MessageManager::Send(MessageID msgID, MessageListener* sender, engine::Payload args)
{
    if (MessageController* runner = Runner())
        runner->StartRoutine(DeliverNextFrame(msgID, engine::Ref<MessageListener>(sender), std::move(args)));
}

void MessageManager::SendDelay(MessageID msgID, MessageListener* sender, engine::Payload args, float delay)
{
    if (MessageController* runner = Runner())
        runner->StartRoutine(
            DeliverAfterSeconds(msgID, engine::Ref<MessageListener>(sender), std::move(args), delay));
}

void MessageManager::SendDelayRealtime(MessageID msgID, MessageListener* sender, engine::Payload args, float delay)
{
    if (MessageController* runner = Runner())
        runner->StartRoutine(
            DeliverAfterRealSeconds(msgID, engine::Ref<MessageListener>(sender), std::move(args), delay));
}

void MessageManager::Clear()
{
    _namedChains.fill(MessageDelegate());
    _eventDic.Clear();
}

void MessageManager::SetController(MessageController* controller) { _controller = controller; }

engine::Routine MessageManager::DeliverNextFrame(MessageID msgID, engine::Ref<MessageListener> sender,
                                                 engine::Payload args)
{
    co_await engine::NextFrame();
    DeliverLogged(msgID, sender.Get(), args);
}

engine::Routine MessageManager::DeliverAfterSeconds(MessageID msgID, engine::Ref<MessageListener> sender,
                                                    engine::Payload args, float delay)
{
    co_await YieldInstructionCache::WaitForSeconds(delay);
    DeliverLogged(msgID, sender.Get(), args);
}

engine::Routine MessageManager::DeliverAfterRealSeconds(MessageID msgID, engine::Ref<MessageListener> sender,
                                                        engine::Payload args, float delay)
{
    co_await YieldInstructionCache::WaitForSecondsRealtime(delay);
    DeliverLogged(msgID, sender.Get(), args);
}

void MessageManager::DeliverLogged(MessageID msgID, MessageListener* sender, const engine::Payload& args)
{
    try
    {
        Instance().SendImmediate(msgID, sender, args);
    }
    catch (...)
    {
        engine::Engine::LogException(std::current_exception(), "MessageManager delivery of " + MessageName(msgID));
    }
}

void MessageManager::SendMessage(MessageID msgID, engine::Payload data)
{
    Instance().Send(msgID, nullptr, std::move(data));
}

void MessageManager::SendMessageImmediate(MessageID msgID, const engine::Payload& data)
{
    Instance().SendImmediate(msgID, nullptr, data);
}

void MessageManager::SendMessageDelay(MessageID msgID, engine::Payload data, float delay)
{
    Instance().SendDelay(msgID, nullptr, std::move(data), delay);
}

void MessageManager::SendMessageDelayRealtime(MessageID msgID, engine::Payload data, float delay)
{
    Instance().SendDelayRealtime(msgID, nullptr, std::move(data), delay);
}
