#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "heroine/EnchantRules.h"
#include "ui/UIListItemBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// One enchantment of a list: its names and icon, and the state it shows (not owned, owned,
/// applied, picked). A click on an owned row picks it; on one not owned it toasts how to get it.
class UICharacterInfo_Equipment_Enchant_ListItem : public UIListItemBase
{
public:
    /// The row's record; travels as a std::shared_ptr<Info>.
    using Info = enchant_rules::Info;

    engine::Ref<engine::GameObject> Unacquired;
    engine::Ref<engine::GameObject> Normal;
    engine::Ref<engine::GameObject> Applied;
    engine::Ref<engine::GameObject> Selected;
    engine::Ref<engine::ui::Image> Icon;
    std::vector<engine::Ref<engine::ui::Text>> EncantNames;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;
};
