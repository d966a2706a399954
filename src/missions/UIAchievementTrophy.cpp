/*
 * Turns the player's completed achievements and stage missions into a trophy level and draws it.
 * When the model is set or updated, Recompute starts over: CountTrophies sorts the completed
 * entries into four grades, _points weights the counts into one total, and LevelOf walks the
 * experience table with it to find the row, the rest and the fill. The grade icons are set in
 * AwakeImpl.
 */
#include "missions/UIAchievementTrophy.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/LogManager.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/UIAchievementEntryBase.h"
#include "model/Data_User.h"
#include "tables/Table_Achievement.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Mission.h"
#include "tables/Table_Trophy_exp.h"
#include "ui/UIProgressBarBase.h"

namespace
{

/// Adds one to the place of `grade`; a grade outside the four is a fault of the downloaded
/// table, reported once per load of the tables.
void Count(std::array<int32_t, 4>& counts, int32_t grade, const char* table, int32_t id)
{
    if (grade >= 0 && grade < static_cast<int32_t>(counts.size()))
    {
        ++counts[static_cast<size_t>(grade)];
        return;
    }
    static uint64_t reported = 0;
    // One is added so that the starting 0 of reported does not match at generation 0. The variable
    // is shared by both tables: the first bad row of either silences the rest until the generation
    // changes.
    const uint64_t generation = Table_Manager::Instance().Generation() + 1;
    if (reported == generation)
        return;
    reported = generation;
    LogManager::LogError(fmt::format("UIAchievementTrophy: {} row {} has trophy grade {} (0 to 3), not counted",
                                     table, id, grade));
}

} // namespace

void UIAchievementTrophy::AwakeImpl()
{
    UIBase::AwakeImpl();
    _points = {15, 30, 90, 180};
    _counts = {0, 0, 0, 0};
    for (size_t i = 0; i < Icons.size(); ++i)
        ShowMissionIcon(Icons[i].Get(), GameUtil::GetTrophyIconName(static_cast<int32_t>(i)));
}

void UIAchievementTrophy::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    Recompute(userData);
}

void UIAchievementTrophy::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Recompute(userData);
}

std::array<int32_t, 4> UIAchievementTrophy::CountTrophies(const Data_User& user)
{
    std::array<int32_t, 4> counts{};
    Table_Manager& tables = Table_Manager::Instance();
    for (const int32_t id : user.CompleteAchievements())
        if (const auto row = tables.GetData<Table_Achievement>(id))
            Count(counts, row->trophy, "Achievement", row->id);
    const auto& missions = user.CompleteStageMissions();
    // Goes over the table rows, not the ids, so an id held twice in missions still counts once and
    // an id without a row is not counted.
    for (const auto& row : tables.GetDataList<Table_Mission>())
        if (std::find(missions.begin(), missions.end(), row->id) != missions.end())
            Count(counts, row->trophy, "Mission", row->id);
    return counts;
}

UIAchievementTrophy::Progress UIAchievementTrophy::LevelOf(int32_t points)
{
    Progress progress;
    const auto rows = Table_Manager::Instance().GetDataList<Table_Trophy_exp>();
    if (rows.empty())
        return progress;
    // With maximums 100, 200 and 300, 350 points leave 250 after the first row and 50 after the
    // second: Level rises by two and the third row is 16 percent full. Exactly 100 points already
    // move on, to 0 of 200.
    size_t at = 0;
    int32_t p = points;
    // A maximum of 0 would never be left (and would divide by zero below): the walk stops there.
    while (rows[at]->trophy_exp_maximum > 0 && p >= rows[at]->trophy_exp_maximum && at + 1 < rows.size())
    {
        p -= rows[at]->trophy_exp_maximum;
        ++at;
        ++progress.Level;
    }
    const int32_t maximum = rows[at]->trophy_exp_maximum;
    progress.Row = rows[at];
    // On the last row the rest can exceed the maximum, so it is capped and the bar stays full.
    progress.Points = std::min(p, maximum);
    progress.Percent = maximum > 0 ? progress.Points * 100 / maximum : 100;
    progress.Rate = maximum > 0 ? static_cast<float>(progress.Points) / static_cast<float>(maximum) : 1.0f;
    return progress;
}

std::string UIAchievementTrophy::LevelName(int32_t level, const std::string& name)
{
    return "<size=-2>Lv." + std::to_string(level) + "</size> " + name;
}

void UIAchievementTrophy::Recompute(const std::shared_ptr<Data_User>& user)
{
    if (!user)
        return;
    _counts = CountTrophies(*user);
    int32_t total = 0;
    for (size_t i = 0; i < Scores.size() && i < _counts.size(); ++i)
    {
        if (Scores[i])
            Scores[i]->SetText(GameUtil::ToNumberText(_counts[i]));
        // Added even when the grade's text is unset. Counts of 2, 1, 0 and 1 give 30 + 30 + 0 +
        // 180 = 240.
        total += _counts[i] * _points[i];
    }
    const Progress progress = LevelOf(total);
    // With an empty experience table the scores above are already set, while icon, bar, percentage
    // and name keep what they showed.
    if (!progress.Row)
        return;
    if (Trophy)
        ShowMissionIcon(Trophy.Get(), progress.Row->trophy_image);
    if (ProgressBar)
        ProgressBar->SetValue(progress.Rate);
    if (ProgressRate)
        ProgressRate->SetText(std::to_string(progress.Percent) + "%");
    if (TorphyName)
        TorphyName->SetText(LevelName(progress.Level, TextManager::Instance().GetText(progress.Row->trophy_name)));
}
