#pragma once
// Small helpers the stage screens share: showing a scene object or writing a text when the
// template has it, and the event world's daily play cap.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

namespace stage_widgets
{

/// Shows or hides `object` when the template has it.
inline void Show(const engine::Ref<engine::GameObject>& object, bool on)
{
    if (object)
        object->SetActive(on);
}

/// Writes `value` into `text` when the template has it.
inline void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

/// Puts `sprite` on `image`; a sprite the pack lacks leaves the template's picture, rather
/// than an empty image, which draws as a white box.
inline void ApplyOrKeep(engine::ui::Image& image, const ResourceLoad::SpritePtr& sprite)
{
    if (sprite)
        ui_sprite::Apply(image, sprite);
}

/// `text` with "{0}", "{1}", ... replaced by `args` in order.
inline std::string FormatArgs(std::string text, std::initializer_list<std::string> args)
{
    size_t index = 0;
    for (const std::string& arg : args)
    {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
            text.replace(at, mark.size(), arg);
    }
    return text;
}

/// Today's play cap of the event world, as the last game-contents reply stored it; a cap not
/// stored yet reads as 0, no limit.
inline int32_t EventStageCap()
{
    return UIStateInfoManager::Instance()
        .GetInfo(UIStateInfoManager::Key::MaxEventStagePlayCount)
        .ValueOr<int32_t>(0);
}

} // namespace stage_widgets
