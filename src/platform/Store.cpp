#include "platform/Store.h"

#include "engine/Log.h"
#include "platform/HttpRequest.h"

namespace platform
{

namespace
{
std::unique_ptr<Store>& StoreSlot()
{
    static std::unique_ptr<Store> store = std::make_unique<ScriptedStore>();
    return store;
}
} // namespace

Store& Store::Current()
{
    return *StoreSlot();
}

void Store::SetCurrent(std::unique_ptr<Store> store)
{
    StoreSlot() = store ? std::move(store) : std::make_unique<ScriptedStore>();
}

ScriptedStore::~ScriptedStore() = default;

std::optional<Store::Outcome> ScriptedStore::ParseScript(std::string_view text)
{
    if (text == "ok")
        return Outcome::Completed;
    if (text == "cancel")
        return Outcome::Cancelled;
    if (text == "fail")
        return Outcome::Failed;
    return std::nullopt;
}

void ScriptedStore::Buy(std::string_view productId, Done done)
{
    _bought.emplace_back(productId);
    engine::Log::Info("store stand-in: product " + _bought.back());
    // One purchase at a time, as a store sheet is modal.
    if (_pending)
    {
        if (done)
            done(Outcome::Failed);
        return;
    }
    if (_outcome != Outcome::Completed || !_delivery)
    {
        if (done)
            done(_outcome);
        return;
    }
    _pending = _delivery(_bought.back());
    if (!_pending)
    {
        if (done)
            done(Outcome::Failed);
        return;
    }
    _pendingDone = std::move(done);
}

void ScriptedStore::Poll()
{
    if (!_pending)
        return;
    const HttpRequest::State state = _pending->Poll();
    if (state == HttpRequest::State::Running)
        return;
    const bool delivered =
        state == HttpRequest::State::Finished && _pending->Status() >= 200 && _pending->Status() < 300;
    _pending.reset();
    Done done = std::move(_pendingDone);
    _pendingDone = nullptr;
    if (done)
        done(delivered ? Outcome::Completed : Outcome::Failed);
}

} // namespace platform
