#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// The opponent's card inside a lobby slot; its guild, rating and guild group widgets may be
/// absent.
class UIPvP3vs3UserInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> GuildName;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Text> Rating;
    engine::Ref<engine::GameObject> GuildNameGroup;

    void Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power, int32_t grade,
             int32_t rating);

protected:
    void AwakeImpl() override;
};
