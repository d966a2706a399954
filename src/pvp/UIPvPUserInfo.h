#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "pvp/UIPvPOpponents.h"

namespace engine::ui
{
class Text;
}

/// The PvP player card of the rankings and histories; its guild and rating widgets may be
/// absent.
class UIPvPUserInfo : public UIPvPCardBase
{
public:
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Text> Rating;

    void Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power, int32_t grade,
             int32_t rating);
    void Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power1, int32_t power2,
             int32_t power3, int32_t grade, int32_t rating);
};
