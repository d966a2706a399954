#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"
#include "net/GuildInfo.h"

namespace engine
{
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One ranking row: portrait, name, level, points and the medal of the first three.
class UIGuild_Raid_UserRanking : public UIListItemBase
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuild_Raid_UserRanking";

    struct UIGuild_RankInfo
    {
        Network::GuildRaidUser User_RankInfo;
        int32_t Rank = 0;
    };

    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Guild_Point;
    engine::Ref<engine::ui::Image> Rank;
    /// The medal pictures, first place first.
    std::vector<std::string> RankImage;

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateInfo() override;

private:
    std::shared_ptr<UIGuild_RankInfo> _infoData;
};
