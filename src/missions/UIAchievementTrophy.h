#pragma once
// The trophy panel of the achievement tab.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

class Table_Trophy_exp;
class UIProgressBarBase;

/// Counts the claimed achievements and stage missions per trophy grade, turns them into trophy
/// points and shows the trophy level they reach, with the progress through that level.
class UIAchievementTrophy : public UIBase
{
public:
    /// Where a number of trophy points stands on the level table.
    struct Progress
    {
        int32_t Level = 1;
        std::shared_ptr<const Table_Trophy_exp> Row; // null without level rows
        int32_t Points = 0;                          // points into the level, capped at its maximum
        float Rate = 0.0f;                           // 0 to 1
        int32_t Percent = 0;                         // floor(Rate × 100)
    };

    engine::Ref<engine::ui::Image> Trophy;
    engine::Ref<engine::ui::Text> TorphyName;
    std::vector<engine::Ref<engine::ui::Text>> Scores;
    engine::Ref<UIProgressBarBase> ProgressBar;
    engine::Ref<engine::ui::Text> ProgressRate;
    std::vector<engine::Ref<engine::ui::Image>> Icons;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// The claimed items of `user` per grade; a grade outside 0 to 3 is passed over.
    static std::array<int32_t, 4> CountTrophies(const Data_User& user);
    /// The level that `points` reach. A level whose maximum is 0 ends the walk with a full bar.
    static Progress LevelOf(int32_t points);
    /// The text of a level's name: "<size=-2>Lv.3</size> " and the name.
    static std::string LevelName(int32_t level, const std::string& name);
    const std::array<int32_t, 4>& Counts() const { return _counts; }

protected:
    void AwakeImpl() override;

private:
    void Recompute(const std::shared_ptr<Data_User>& user);

    std::array<int32_t, 4> _points{};
    std::array<int32_t, 4> _counts{};
};
