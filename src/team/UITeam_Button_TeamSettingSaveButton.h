#pragma once

#include <memory>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "team/UITeamTap.h"
#include "team/UITeam_Button_SaveBase.h"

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

/// The team tab's save button: placements, leader, AI style, releases and the automatic
/// selection enable it.
class UITeam_Button_TeamSettingSaveButton : public UITeam_Button_SaveBase
{
protected:
    bool Enables(MessageID msgID) const override;
};
