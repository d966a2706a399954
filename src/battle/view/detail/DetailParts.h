#pragma once
// Small helpers of the detail screen's panels: template parts may be left unset.

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace detail_parts
{

inline void Show(const engine::Ref<engine::GameObject>& part, bool on)
{
    if (part)
        part->SetActive(on);
}

inline void SetText(const engine::Ref<engine::ui::Text>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

} // namespace detail_parts
