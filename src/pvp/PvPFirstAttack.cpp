/*
 * Draws one side's strike order for both arenas; each redraw passes on the font size recorded at
 * waking, not the label's current one, and waits until both sides' records are there.
 */
#include "pvp/PvPFirstAttack.h"

#include "engine/ui/Text.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "pvp/PvPWidgets.h"

template <typename Arena> void PvPFirstAttack<Arena>::AwakeImpl()
{
    PvPReadySide<Arena>::AwakeImpl();
    if (const auto* text = TeamPower.Get())
        _oriFontSize = text->FontSize();
}

template <typename Arena> void PvPFirstAttack<Arena>::Redraw()
{
    const auto& ally = this->_pvpData;
    const auto& enemy = this->_enemyData;
    if (!ally || !enemy)
        return;
    const bool allyFirst = Arena::AllyFirst(*ally, *enemy);
    // UIType 0 is the player's side; the other takes the opposite answer.
    const bool player = this->UIType == 0;
    pvp_ui::ShowFirstStrike(AttackOrder, Portrait, TeamPower, player ? allyFirst : !allyFirst,
                            player ? Arena::AllyPower(*ally) : Arena::EnemyPower(*enemy), _oriFontSize, AddFontSize);
}

template class PvPFirstAttack<pvp_arena::Single>;
template class PvPFirstAttack<pvp_arena::Group>;
