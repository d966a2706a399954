#pragma once
// Part of the token grinder's list of heroines holding tokens.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_Character_Valkyrie;
class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

/// One heroine of the list: her token cell, the tokens left after the selection, and the
/// frame of the heroine last chosen. A tap offers her to the grinder.
class UIWorkshopGrinderCharListSlot : public UIListItemBase
{
public:
    /// The entry shown. Travels as a std::shared_ptr.
    struct Info
    {
        bool Selection = false;
        int SelectedCount = 0;
        std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
    };

    engine::Ref<engine::GameObject> SelectWindow;
    engine::Ref<UICommonRewardSlot> CharacterSlot;
    engine::Ref<engine::ui::Text> ValueText;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
};
