#pragma once

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class UICommonRewardSlot;
namespace engine::ui
{
class Image;
class Text;
}

/// One grade of the board: icon, name and its first two rewards.
class UIPvP_WeeklyReward_List_Item : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Image> Image_Icon;
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Section;
    engine::Ref<UICommonRewardSlot> Slot1;
    engine::Ref<UICommonRewardSlot> Slot2;

    void UpdateInfo() override;
};
