#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// Small helpers the guild screens share for parts a template may leave out.
namespace guild_ui
{

/// Shows or hides `object`, if it is there.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (auto* o = object.Get())
        o->SetActive(shown);
}

/// Sets `label`'s text, if it is there.
inline void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (auto* t = label.Get())
        t->SetText(text);
}

} // namespace guild_ui
