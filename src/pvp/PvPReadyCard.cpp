/*
 * Draws one side's card of a ready panel from the models its base class keeps. UIType picks the
 * branch on every redraw: 0 is the player, any other value the opponent. The arena's subclass
 * supplies DrawPlayer and DrawEnemy and can build them on the two shared card helpers here.
 */
#include "pvp/PvPReadyCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "ui/kit/Helpers.h"

// Both cards store the user, but only the player's redraws, as the opponent's card reads the enemy
// model. This can run before the ready set has filled the arena model.
template <typename Arena> void PvPReadyCard<Arena>::SetUserData(std::shared_ptr<Data_User> userData)
{
    this->_userData = std::move(userData);
    if (this->UIType == 0)
        Redraw();
}

template <typename Arena> void PvPReadyCard<Arena>::Redraw()
{
    if (this->UIType == 0)
        DrawPlayer();
    else
        DrawEnemy();
}

// Needs the user data to be set already.
template <typename Arena> void PvPReadyCard<Arena>::DrawPlayerCard(int32_t grade, int32_t power)
{
    pvp_ui::SetGradeIcon(RankGradeIcon, grade);
    kit::SetText(UserName, this->_userData->UserName());
    kit::SetText(GuildName, this->_userData->GuildName());
    // The colour tag stays open: the toolkit colours to the end of the text.
    kit::SetText(TeamPowerValue, "<size=20>" + TextManager::Instance().GetText("ui_total_power") +
                                     "</size> <color=#E86D77>" + GameUtil::ToPowerText(power));
}

template <typename Arena> void PvPReadyCard<Arena>::DrawEnemyCard(int32_t power)
{
    const Data_PvPEnemy& enemy = *this->_enemyData;
    pvp_ui::SetGradeIcon(RankGradeIcon, enemy.Grade);
    pvp_ui::SetPlainLabel(UserName, enemy.Name);
    pvp_ui::SetPlainLabel(GuildName, enemy.GuildName);
    // The power stands before the label here, so the colour tag must close or it would tint the
    // label too.
    kit::SetText(TeamPowerValue, " <color=#E86D77>" + GameUtil::ToPowerText(power) + "  </color><size=20>" +
                                     TextManager::Instance().GetText("ui_total_power") + "</size>");
}

template class PvPReadyCard<pvp_arena::Single>;
template class PvPReadyCard<pvp_arena::Group>;
