#pragma once

#include <memory>

#include "engine/Ref.h"
#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "team/UITeamTap.h"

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

/// Ends the leader change.
class UITeam_Button_LeaderChangeClose : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
