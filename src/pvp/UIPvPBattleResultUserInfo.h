/*
 * Declares the component behind the player's line; Set fills all of it at once and RatingText
 * builds the rating part.
 */
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class UIProgressBarBase;
namespace engine::ui
{
class Image;
class Text;
}

/// The player's line of a result: portrait, level, exp, grade and rating with its change.
class UIPvPBattleResultUserInfo : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> MainImage;
    engine::Ref<engine::ui::Text> UserLevel;
    engine::Ref<engine::ui::Text> AddedExp;
    engine::Ref<UIProgressBarBase> ExpBar;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Text> RankGradeName;
    engine::Ref<engine::ui::Text> RankScore;

    // `rankScore` is printed as it stands and `acquireScore` is not added to it: 1520 with 12
    // shows 1,520, not 1,532.
    void Set(const std::string& resourceKey, int32_t skin, int32_t level, int32_t acquiredExp, int32_t rankScore,
             int32_t acquireScore, int32_t rankGrade, float expRate);
    /// "1,520 (+12)", "1,500 (-8)", "1,500 (0)".
    static std::string RatingText(int32_t rankScore, int32_t acquireScore);
};
