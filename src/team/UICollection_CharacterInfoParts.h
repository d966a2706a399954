#pragma once
// Small helpers the collection detail's window, tabs and buttons share: the heroine a message
// carries, a copy of one, the faction icon, a message posted after a push, and a clip's file.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MessageListener.h"
#include "core/Msg_DeliveryData.h"
#include "ui/kit/AfterPush.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "model/Data_Character_Valkyrie.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

namespace collection_info
{

inline std::shared_ptr<Data_Character_Valkyrie> ValkyrieOf(const engine::Payload& data)
{
    return data.As<Data_Character_Valkyrie>();
}

inline std::shared_ptr<Data_Character_Valkyrie> CopyOf(const Data_Character_Valkyrie& valkyrie)
{
    return std::dynamic_pointer_cast<Data_Character_Valkyrie>(valkyrie.Copy());
}

/// Entry faction − 1 of `icons` from the icon bundle (the last entry past the end, one warning).
inline void SetFactionIcon(const engine::Ref<engine::ui::Image>& image, const std::vector<std::string>& icons,
                           const Data_Character_Valkyrie& valkyrie, std::string_view owner)
{
    if (!image)
        return;
    if (const std::string* name = ui_sprite::EntryOrLast(icons, static_cast<int>(valkyrie.AffiliationType()) - 1,
                                                          "faction icon", owner))
        ui_sprite::Apply(*image, ResourceLoad::GetIcon(*name));
}

using kit::AfterPush;

/// The collection's clip `name` in the content folder.
inline std::filesystem::path ClipPath(const std::string& name)
{
    return AssetBundleManager::ContentFolder() / std::filesystem::path(name + ".mp4");
}

} // namespace collection_info
