/*
 * Declares the list row that draws one PvP skill record into an icon and two texts when UpdateInfo
 * runs.
 */
#pragma once

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine::ui
{
class Image;
class Text;
}

/// One buff: icon, name and explanation.
class UIPvP_Popup_SeasonBuff_ListItem : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> BuffName;
    engine::Ref<engine::ui::Text> BuffExpl;

    void UpdateInfo() override;
};
