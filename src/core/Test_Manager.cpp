/*
 * Matches pressed developer keys to registered handlers. Both methods do nothing until TestMode is
 * on, so a handler added earlier is dropped and has to be added again afterwards.
 */
#include "core/Test_Manager.h"

#ifdef GC_DEV_TOOLS

#include <algorithm>
#include <utility>

#include "engine/Input.h"

Test_Manager& Test_Manager::Instance()
{
    static Test_Manager instance;
    return instance;
}

void Test_Manager::AddShortcutsFunc(FuncType type, Test_Func func)
{
    if (!TestMode)
        return;
    for (auto& [kind, handler] : _handlers)
        if (kind == type)
        {
            handler = std::move(func);
            return;
        }
    _handlers.emplace_back(type, std::move(func));
}

void Test_Manager::CheckShortcuts()
{
    if (!TestMode)
        return;
    const auto pressed = std::find_if(_keys.begin(), _keys.end(),
                                      [](const auto& entry) { return engine::Input::GetKeyDown(entry.KeyCode); });
    if (pressed == _keys.end())
        return;
    // An empty function can be registered, and calling it would throw std::bad_function_call, so
    // its key does nothing.
    for (const auto& [kind, handler] : _handlers)
        if (kind == pressed->FuncType && handler)
        {
            handler(pressed->GroupID, pressed->Slot, pressed->Turn);
            return;
        }
}

#endif
