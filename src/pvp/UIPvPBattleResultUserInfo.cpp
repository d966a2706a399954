/*
 * Writes one player's result into its widgets in a single pass, from plain values handed in by the
 * caller. It keeps no copy of them, so a changed value needs another full Set.
 */
#include "pvp/UIPvPBattleResultUserInfo.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "pvp/UIPvPBattleResultParts.h"
#include "resources/ResourceLoad.h"
#include "ui/kit/Helpers.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"

using pvp_result_parts::ShowGradeIcon;

// Only a gain needs a sign added: 12 gets the plus here, while -8 brings its own minus from
// to_string and 0 has none.
std::string UIPvPBattleResultUserInfo::RatingText(int32_t rankScore, int32_t acquireScore)
{
    return GameUtil::ToNumberText(rankScore) + (acquireScore >= 1 ? " (+" : " (") + std::to_string(acquireScore) + ")";
}

void UIPvPBattleResultUserInfo::Set(const std::string& resourceKey, int32_t skin, int32_t level, int32_t acquiredExp,
                                    int32_t rankScore, int32_t acquireScore, int32_t rankGrade, float expRate)
{
    // The portrait object is active only if the sprite could be applied, so a failed load hides
    // it.
    if (engine::ui::Image* image = MainImage.Get())
        image->GameObject().SetActive(
            ui_sprite::Apply(*image, ResourceLoad::GetCharacterPotraitImage(resourceKey, skin)));
    kit::SetText(UserLevel, std::to_string(level));
    kit::SetText(AddedExp, "+" + std::to_string(acquiredExp));
    ShowGradeIcon(RankGradeIcon, rankGrade);
    kit::SetText(RankScore, RatingText(rankScore, acquireScore));
    kit::SetText(RankGradeName, GameUtil::PvPGradeToText(rankGrade));
    if (UIProgressBarBase* bar = ExpBar.Get())
        bar->SetValue(expRate);
}
