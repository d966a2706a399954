#pragma once

#include <memory>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "team/UITeamTap.h"
#include "team/UITeam_Button_SlotMenu.h"

class Data_Team_Valkyrie;
class UICommonTeamInfo;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Starts the placement of the kept slot's heroine.
class UITeam_Button_PlacementChange : public UITeam_Button_SlotMenu
{
protected:
    void OnClickSlot(const std::shared_ptr<SlotInfo>& slot) override;
};
