#pragma once
// Shared by the pass reward screen and its buy button: writing a text or showing an object when it is wired.

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace pass_reward_detail
{

inline void PassSetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

inline void PassSetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace pass_reward_detail
