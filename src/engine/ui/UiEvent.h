#pragma once
// An ordered list of listeners, as the controls raise their events.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui
{

/// The event of a control (a click, a changed value): listeners run in the order they were
/// added. AddListener returns an id for RemoveListener, since functions cannot be compared.
/// Listeners added while the event runs wait for the next time; listeners removed while it
/// runs are not called any more.
template <typename... Args>
class UiEvent
{
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener)
    {
        const int id = ++_nextId;
        _listeners.emplace_back(id, std::move(listener));
        return id;
    }
    void RemoveListener(int id)
    {
        std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const
    {
        const auto snapshot = _listeners;
        for (const auto& [id, fn] : snapshot)
        {
            const bool stillThere = std::any_of(_listeners.begin(), _listeners.end(),
                                                [i = id](const auto& l) { return l.first == i; });
            if (stillThere && fn)
                fn(args...);
        }
    }

private:
    std::vector<std::pair<int, Listener>> _listeners;
    int _nextId = 0;
};

} // namespace engine::ui
