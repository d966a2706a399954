#pragma once

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "team/UITeamTap.h"

class UICommonTeamInfo;
namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

/// One stored team: name, power, heroines and formation; a click copies it into the edited
/// team and closes the popup.
class UITeam_List_ListItem : public UIListItemBase
{
public:
    engine::Ref<engine::ui::Text> TeamName;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<UICommonTeamInfo> CommonTeamInfo;
    engine::Ref<engine::GameObject> FormationIcon;
    engine::Ref<engine::GameObject> FormationLevel;

    void UpdateInfo() override;

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;
};
