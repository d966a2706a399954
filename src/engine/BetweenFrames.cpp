#include "engine/BetweenFrames.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Engine.h"

namespace engine
{

BetweenFrames::Id BetweenFrames::Add(std::function<void()> step)
{
    const Id id = _nextId++;
    _steps.push_back(Entry{id, std::move(step)});
    return id;
}

void BetweenFrames::Remove(Id id)
{
    const auto it = std::find_if(_steps.begin(), _steps.end(), [id](const Entry& e) { return e.id == id; });
    if (it == _steps.end())
        return;
    // While the steps run, the entry is only emptied: the walk's indices stay valid.
    if (_running)
        it->step = nullptr;
    else
        _steps.erase(it);
}

void BetweenFrames::Run()
{
    _running = true;
    const size_t count = _steps.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (!_steps[i].step)
            continue;
        // A copy: the step may add steps, which may move the list.
        const std::function<void()> step = _steps[i].step;
        try
        {
            step();
        }
        catch (...)
        {
            Engine::LogException(std::current_exception(), "between frames");
        }
    }
    _running = false;
    std::erase_if(_steps, [](const Entry& e) { return !e.step; });
}

} // namespace engine
