#pragma once
// What the enchantment popup's widgets share: the toast, the picked row of a list message and
// a scroll's or a piece's icon.

#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Enchant.h"
#include "ui/UISprite.h"

namespace enchant_widgets
{

using M = MessageID;

inline void Toast(MessageListener& sender, const std::string& text)
{
    sender.SendMessage(M::Call_Popup_ShowToast, text);
}

/// The picked row of a list item's message; the enhancement popup posts the same message
/// with a piece, which reads as none here.
inline std::shared_ptr<const Table_Enchant> PickedRow(const engine::Payload& data)
{
    return data.As<const Table_Enchant>();
}

inline void ShowIcon(engine::ui::Image* icon, const std::string& name)
{
    if (icon != nullptr)
        icon->GameObject().SetActive(ui_sprite::Apply(*icon, ResourceLoad::GetIcon(name)));
}

} // namespace enchant_widgets
