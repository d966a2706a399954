/*
 * Declares a ranking list row and the record it is drawn from. The record derives from the
 * engine's payload base, so it can travel as item data and be read back by type in UpdateInfo.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

class UIRank_ListItem_RankInfo : public UIListItemBase
{
public:
    class Info : public engine::PayloadObject
    {
    public:
        int32_t Rank = 0;
        int32_t RankGrade = 0;
        int32_t Level = 0;
        int32_t Power = 0;
        std::string Name;
        std::string GuildName;
        int32_t ProfileValkyrieID = 0;
        int32_t ProfileValkyrieSkin = 0;
    };

    engine::Ref<engine::ui::Text> Name, GuildName, Level, Power;
    /* One of these four is visible at a time; Rank covers places outside 1 to 3. */
    engine::Ref<engine::GameObject> Rank1, Rank2, Rank3, Rank;
    engine::Ref<engine::ui::Text> NormalRank;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    /* Sprite names indexed by tier, not by grade. */
    std::vector<std::string> Icons;

    void UpdateInfo() override;
};
