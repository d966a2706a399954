#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "pvp/PvPReadySide.h"

namespace engine::ui
{
class Image;
class Text;
}

/// One side's card of an arena's ready panel: the grade emblem, the portrait, the player's or
/// the opponent's name and guild, and the side's total power, the player's side drawing itself
/// as soon as the player model comes. What else a card shows is its arena's.
template <typename Arena> class PvPReadyCard : public PvPReadySide<Arena>
{
public:
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> UserName;
    engine::Ref<engine::ui::Text> GuildName;
    engine::Ref<engine::ui::Text> TeamPowerValue;

    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void Redraw() override;
    virtual void DrawPlayer() = 0;
    virtual void DrawEnemy() = 0;
    /// The player's emblem, names and `power`.
    void DrawPlayerCard(int32_t grade, int32_t power);
    /// The opponent's emblem, names and `power`.
    void DrawEnemyCard(int32_t power);
};

extern template class PvPReadyCard<pvp_arena::Single>;
extern template class PvPReadyCard<pvp_arena::Group>;
