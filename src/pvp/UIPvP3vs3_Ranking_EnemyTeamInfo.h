#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "pvp/UIPvP_Ranking_ListItem.h"
#include "ui/UIBase.h"

class UICommonTeamInfo;
namespace engine::ui
{
class Image;
class Text;
}

/// One of a ranker's teams: its number, power, leader portrait, members and formation.
class UIPvP3vs3_Ranking_EnemyTeamInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Text> Number;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> TeamNumber;
    engine::Ref<engine::ui::Image> UserImage;
    engine::Ref<UICommonTeamInfo> CommonTeamInfo;

    void Set(int32_t number, const UIPvP_Ranking_ListItem::Info::TeamInfo& team);
};
