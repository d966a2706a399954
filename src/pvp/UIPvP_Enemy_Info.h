/*
 * Declares the opponent card, which can be filled with one total power or with three team powers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "pvp/UIPvPOpponents.h"

namespace engine::ui
{
class Text;
}

/// The opponent card: name, guild, grade, level, power and rating.
class UIPvP_Enemy_Info : public UIPvPCardBase
{
public:
    engine::Ref<engine::ui::Text> GradeText;
    engine::Ref<engine::ui::Text> Point;

    // Shows the given power as the total.
    void Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power, int32_t grade,
             int32_t rating);
    // Takes one power for each of three teams and shows their sum as the total.
    void Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power1, int32_t power2,
             int32_t power3, int32_t grade, int32_t rating);
};
