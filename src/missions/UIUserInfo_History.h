#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// The history panel: creation date, best grades and ranks, lifetime counters and the
/// collection. It asks for the arena record on its first redraw and holds one request out at
/// a time until the record has come (a failed request lets the next redraw ask again).
class UIUserInfo_History : public UIBase
{
public:
    engine::Ref<engine::ui::Text> AccountBestGrade;
    engine::Ref<engine::ui::Text> ArenaBestGrade;
    engine::Ref<engine::ui::Text> RankBestGrade;
    engine::Ref<engine::ui::Text> AccountBestRanking;
    engine::Ref<engine::ui::Text> ArenaBestRanking;
    engine::Ref<engine::ui::Text> RankBestRanking;
    engine::Ref<engine::ui::Text> CreateCount;
    engine::Ref<engine::ui::Text> RegretCount;
    engine::Ref<engine::ui::Text> ResearchCount;
    engine::Ref<engine::ui::Text> ReinforceCount;
    engine::Ref<engine::ui::Text> TrainingCount;
    engine::Ref<engine::ui::Text> AccountCreateDate;
    engine::Ref<engine::ui::Text> SearchCount;
    engine::Ref<engine::ui::Text> HaveTavrin;
    engine::Ref<engine::ui::Image> HaveTavrinRatio;
    std::vector<engine::Ref<engine::ui::Image>> AccountGradeMark;
    /// One sprite per group of three power-ranking grades.
    std::vector<std::string> AccountMark;
    engine::Ref<engine::GameObject> statistics;
    bool isPvpInit = false;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetHistory();

    /// The creation time the user id carries: its first eight characters read as hexadecimal
    /// seconds since 1970-01-01 UTC; none for an id shorter than that or not hexadecimal there.
    static std::optional<int64_t> CreationSeconds(std::string_view userId);
    /// `seconds` since 1970 in local time, as the year-month-day text followed by " HH : mm".
    static std::string CreationText(int64_t seconds);

protected:
    void AddMessageListener() override;

private:
    void SetArenaRecord();
    bool _arenaRequested = false;
    bool _markWarned = false;
};
